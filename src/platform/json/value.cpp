/*
 * Stores, checks, edits and prints JSON values. One `Value` has a field for each sort of content,
 * and `kind_` tells which of them counts; the `As` readers and the indexing by number check it
 * through `Expect` and throw `Error` on a mismatch. `Find` does the lookups by name for the other
 * methods, and `DumpTo` writes nested values by calling itself.
 */
#include "platform/json/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace json {
namespace {

// The names must stand in the order of `Kind`, whose number is the index.
const char* NameOf(Value::Kind kind) {
  constexpr const char* kNames[] = {"null",   "a bool",   "a whole number", "a number",
                                    "a text", "an array", "an object"};
  return kNames[static_cast<int>(kind)];
}

void Quote(std::string_view text, std::string& out) {
  out += '"';
  // What needs no escape is copied a run at a time.
  std::size_t run = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const bool plain = c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
    if (plain) continue;
    out.append(text.data() + run, at - run);
    run = at + 1;
    if (c == '"' || c == '\\') {
      out += {'\\', c};
    } else {
      out += fmt::format("\\u{:04x}", static_cast<int>(c));
    }
  }
  out.append(text.data() + run, text.size() - run);
  out += '"';
}

// A real keeps a point or an exponent, so that it reads back as a real.
std::string RealText(double value) {
  if (!std::isfinite(value)) return "null";
  std::string text = fmt::format("{}", value);
  // The text 2 becomes 2.0, while 0.5 and 1e+30 stay as they are.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

template <class T, class Read>
std::vector<T> ReadAll(const Value& array, Read read) {
  std::vector<T> result;
  for (const Value& item : array.items()) result.push_back((item.*read)());
  return result;
}

}  // namespace

Value::Value() = default;
Value::Value(Kind kind, std::int64_t integer) : kind_(kind), integer_(integer) {}
// A bool lives in `integer_` as 0 or 1.
Value::Value(bool value) : Value(Kind::Bool, value) {}
Value::Value(double value) : kind_(Kind::Real), real_(value) {}
Value::Value(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Value::Value(std::string_view value) : Value(std::string(value)) {}
// Without this overload a string literal would turn into a bool, because C++ prefers that built-in
// conversion to making a string.
Value::Value(const char* value) : Value(std::string(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// `other` is a copy of its own, so a value may be assigned one of its own items: the item is
// copied out before the swaps, and the old content goes away with `other`.
Value& Value::operator=(Value other) noexcept {
  kind_ = other.kind_;
  integer_ = other.integer_;
  real_ = other.real_;
  text_.swap(other.text_);
  items_.swap(other.items_);
  members_.swap(other.members_);
  return *this;
}

// The kind counts, so 1 differs from 1.0. Order counts as well: objects with the same members in
// another order are unequal.
bool Value::operator==(const Value& other) const {
  return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
         items_ == other.items_ && members_ == other.members_;
}

void Value::Expect(Kind kind) const {
  if (kind_ != kind) throw Error(fmt::format("expected {}, found {}", NameOf(kind), NameOf(kind_)));
}

bool Value::AsBool() const {
  Expect(Kind::Bool);
  return integer_ != 0;
}

std::int64_t Value::AsLong() const {
  Expect(Kind::Integer);
  return integer_;
}

int Value::AsInt() const {
  if (!std::in_range<int>(AsLong())) throw Error(fmt::format("{} does not fit 32 bits", integer_));
  return static_cast<int>(integer_);
}

// Whole numbers are accepted here, though `AsLong` refuses reals. Beyond 2^53 the result may be
// rounded.
double Value::AsDouble() const {
  if (IsInteger()) return static_cast<double>(integer_);
  Expect(Kind::Real);
  return real_;
}

float Value::AsFloat() const { return static_cast<float>(AsDouble()); }

const std::string& Value::AsText() const {
  Expect(Kind::Text);
  return text_;
}

std::vector<int> Value::AsInts() const { return ReadAll<int>(*this, &Value::AsInt); }
std::vector<float> Value::AsFloats() const { return ReadAll<float>(*this, &Value::AsFloat); }
std::vector<std::string> Value::AsTexts() const { return ReadAll<std::string>(*this, &Value::AsText); }

const std::vector<Value>& Value::items() const {
  Expect(Kind::Array);
  return items_;
}

const std::vector<Member>& Value::members() const {
  Expect(Kind::Object);
  return members_;
}

int Value::size() const { return static_cast<int>(items_.size() + members_.size()); }

const Value& Value::operator[](int index) const {
  Expect(Kind::Array);
  if (index < 0 || index >= size()) throw Error(fmt::format("no item {} among {}", index, size()));
  return items_[index];
}

const Value& Value::operator[](std::string_view name) const {
  if (const Value* value = Find(name)) return *value;
  throw Error(fmt::format("no member \"{}\"", name));
}

// A linear search that needs no check of the kind, since `members_` is empty for anything but an
// object. The pointer holds only until members are added or erased.
const Value* Value::Find(std::string_view name) const {
  const auto found = std::ranges::find(members_, name, &Member::name);
  return found == members_.end() ? nullptr : &found->value;
}

Value* Value::Find(std::string_view name) { return const_cast<Value*>(std::as_const(*this).Find(name)); }

// A member that is present but null is returned as null; the fallback stands in only for a missing
// one.
Value Value::Get(std::string_view name, Value fallback) const {
  const Value* value = Find(name);
  return value ? *value : fallback;
}

Value& Value::Append(Value item) {
  if (IsNull()) kind_ = Kind::Array;
  Expect(Kind::Array);
  return items_.emplace_back(std::move(item));
}

// On a null value or another kind `Find` yields nothing, so `AddNew` decides: it makes the null
// value an object and throws for the rest.
Value& Value::Set(std::string_view name, Value value) {
  if (Value* existing = Find(name)) return *existing = std::move(value);
  return AddNew(name, std::move(value));
}

// If the name were already there, both members would be kept and printed, but `Find` would return
// only the first.
Value& Value::AddNew(std::string_view name, Value value) {
  if (IsNull()) kind_ = Kind::Object;
  Expect(Kind::Object);
  members_.push_back({std::string(name), std::move(value)});
  return members_.back().value;
}

void Value::Erase(std::string_view name) {
  std::erase_if(members_, [name](const Member& member) { return member.name == name; });
}

std::string Value::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Value::DumpTo(std::string& out) const {
  switch (kind_) {
    case Kind::Null:
      out += "null";
      break;
    case Kind::Bool:
      out += integer_ ? "true" : "false";
      break;
    case Kind::Integer:
      out += std::to_string(integer_);
      break;
    case Kind::Real:
      out += RealText(real_);
      break;
    case Kind::Text:
      Quote(text_, out);
      break;
    case Kind::Array:
      out += '[';
      for (const Value& item : items_) {
        // Comparing addresses spots the first item, the one that takes no comma before it.
        if (&item != items_.data()) out += ',';
        item.DumpTo(out);
      }
      out += ']';
      break;
    case Kind::Object:
      out += '{';
      for (const Member& member : members_) {
        if (&member != members_.data()) out += ',';
        Quote(member.name, out);
        out += ':';
        member.value.DumpTo(out);
      }
      out += '}';
      break;
  }
}

Value Array(std::initializer_list<Value> items) {
  // Setting the kind outright makes an empty list an empty array and not null.
  Value array(Value::Kind::Array, 0);
  array.items_ = items;
  return array;
}

Value Object(std::initializer_list<Member> members) {
  Value object(Value::Kind::Object, 0);
  // Going through `Set` gives a repeated name its first place and its last value, as in parsed
  // text.
  for (const Member& member : members) object.Set(member.name, member.value);
  return object;
}

}  // namespace json
