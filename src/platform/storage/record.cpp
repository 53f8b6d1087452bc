/*
 * Holds the typed entries of one save file and converts them to and from JSON. `entries_` keeps
 * the order and `places_` maps each key to its index there, so `Set` and `Erase` must change both
 * together. Reading goes by the type named beside each value, and a value that does not match it
 * makes `FromRaw` throw.
 */
#include "platform/storage/record.h"

#include "platform/json/value.h"
#include "platform/text/text.h"

namespace storage {
namespace {

Value FromJson(Value::Type type, const json::Value& value) {
  switch (type) {
    case Value::Type::Int:
      return value.AsInt();
    case Value::Type::Long:
      return value.AsLong();
    case Value::Type::Bool:
      return value.AsBool();
    case Value::Type::Float:
      return value.AsFloat();
    case Value::Type::Double:
      return value.AsDouble();
    default:
      return value.AsText();
  }
}

json::Value ToJson(const Value& value) {
  switch (value.type()) {
    case Value::Type::Text:
      return value.As<std::string>();
    case Value::Type::Bool:
      return value.As<bool>();
    case Value::Type::Float:
    case Value::Type::Double:
      return value.As<double>();
    // Int and Long are both written as whole numbers; the stored type name tells them apart on
    // reading.
    default:
      return value.As<std::int64_t>();
  }
}

}  // namespace

Record Record::FromRaw(std::string_view raw) {
  Record record;
  const json::Value file = json::Parse(raw);
  for (const auto& [key, entry] : file.members()) {
    record.Set(key, FromJson(TypeNamed(entry["__type"].AsText()), entry["value"]));
  }
  return record;
}

// One key a line, so that a person can read and mend a file.
std::string Record::ToRaw() const {
  std::string raw = "{";
  for (const Entry& entry : entries_) {
    raw += &entry == entries_.data() ? "\n" : ",\n";
    raw += json::Value(text::ValidUtf8(entry.key)).Dump();
    raw += R"(:{"__type":")";
    raw += TypeName(entry.value.type());
    raw += R"(","value":)";
    raw += ToJson(entry.value).Dump();
    raw += '}';
  }
  return raw + "\n}\n";
}

// The pointer holds only until a new key is set or one is erased, as either may move the entries.
const Value* Record::Find(std::string_view key) const {
  const auto place = places_.find(key);
  return place == places_.end() ? nullptr : &entries_[place->second].value;
}

bool Record::Set(std::string_view key, Value value) {
  const auto place = places_.find(key);
  if (place == places_.end()) {
    // The size is taken before the entry is appended, so it is the index the entry will get.
    places_.emplace(key, entries_.size());
    entries_.push_back({std::string(key), std::move(value)});
    return true;
  }
  Value& stored = entries_[place->second].value;
  if (stored == value) return false;
  stored = std::move(value);
  return true;
}

bool Record::Erase(std::string_view key) {
  const auto place = places_.find(key);
  if (place == places_.end()) return false;
  // Copied out because erasing `place` ends the iterator.
  const std::size_t erased = place->second;
  places_.erase(place);
  entries_.erase(entries_.begin() + erased);
  // Later entries have moved up by one. After erasing index 1 from a, b, c, the entry c sits at 1,
  // so its place drops from 2 to 1.
  for (auto& [other, index] : places_) {
    if (index > erased) --index;
  }
  return true;
}

}  // namespace storage
