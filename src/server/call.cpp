#include "server/call.h"

#include <fmt/core.h>

#include <algorithm>

namespace server {
namespace {

// A typed cell takes two levels of JSON for each of these.
constexpr int kMaxValueDepth = 16;

[[noreturn]] void RefuseArgument(std::string_view name) {
  throw Refusal(status::kBadRequest, fmt::format("bad {}", name));
}

const json::Value& OfKind(const json::Value& values, std::string_view name, json::Value::Kind kind) {
  const json::Value* value = values.Find(name);
  if (value == nullptr || value->kind() != kind) RefuseArgument(name);
  return *value;
}

int DepthOf(const json::Value& value) {
  int below = 0;
  if (value.IsArray()) {
    for (const json::Value& item : value.items()) below = std::max(below, DepthOf(item));
  } else if (value.IsObject()) {
    for (const json::Member& member : value.members()) below = std::max(below, DepthOf(member.value));
  }
  return below + 1;
}

}  // namespace

const std::string& Arguments::TextOrEmpty(std::string_view name, std::size_t maxBytes) const {
  const std::string& text = OfKind(values_, name, json::Value::Kind::Text).AsText();
  const auto isControl = [](unsigned char byte) { return byte < ' '; };
  if (text.size() > maxBytes || std::ranges::any_of(text, isControl)) RefuseArgument(name);
  return text;
}

const std::string& Arguments::Text(std::string_view name, std::size_t maxBytes) const {
  const std::string& text = TextOrEmpty(name, maxBytes);
  if (text.empty()) RefuseArgument(name);
  return text;
}

int Arguments::Int(std::string_view name, int lowest, int highest) const {
  const std::int64_t number = OfKind(values_, name, json::Value::Kind::Integer).AsLong();
  if (number < lowest || number > highest) RefuseArgument(name);
  return static_cast<int>(number);
}

std::int64_t Arguments::Long(std::string_view name, std::int64_t lowest, std::int64_t highest) const {
  const std::int64_t number = OfKind(values_, name, json::Value::Kind::Integer).AsLong();
  if (number < lowest || number > highest) RefuseArgument(name);
  return number;
}

bool Arguments::Bool(std::string_view name) const {
  return OfKind(values_, name, json::Value::Kind::Bool).AsBool();
}

UnixMillis Arguments::Id(std::string_view name) const {
  const std::optional<UnixMillis> id = backend::FromIsoTime(Text(name));
  if (!id) RefuseArgument(name);
  return *id;
}

const json::Value& Arguments::Object(std::string_view name) const {
  const json::Value& object = OfKind(values_, name, json::Value::Kind::Object);
  if (DepthOf(object) > kMaxValueDepth) RefuseArgument(name);
  return object;
}

const std::vector<json::Value>& Arguments::List(std::string_view name, int maxItems) const {
  const json::Value& list = OfKind(values_, name, json::Value::Kind::Array);
  if (list.size() == 0 || list.size() > maxItems) RefuseArgument(name);
  return list.items();
}

UnixMillis NewId(Call& call, const char* newestBetween) {
  // The clock gives one id a millisecond, so a burst of new records runs ahead of it: a window of a minute
  // finds the next free id in one look unless they have run that far ahead.
  constexpr UnixMillis kWindow = backend::kMinute;
  // Once this transaction has looked into a window, no other can add to it without colliding with this one,
  // so the next id there is known without another look.
  Database::IdWindow& window = call.database.idWindows()[newestBetween];
  if (window.from != 0) {
    const UnixMillis next = std::max(call.now, window.newest + 1);
    if (next >= window.from && next < window.from + kWindow) return window.newest = next;
  }
  for (UnixMillis from = call.now;; from += kWindow) {
    const json::Value newest = call.database.QueryValue(newestBetween, {from, from + kWindow - 1});
    if (newest.IsNull()) return (window = {from, from}).newest;
    if (newest.AsLong() + 1 < from + kWindow) return (window = {from, newest.AsLong() + 1}).newest;
  }
}

}  // namespace server
