/*
 * Builds typed values and reads them back under the checks that As relies on. Whole numbers and
 * bools share whole_, floats and doubles share real_, and type_ decides which field counts and
 * which reads are allowed.
 */
#include "platform/storage/value.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "platform/text/text.h"

namespace storage {
namespace {

// In the order of Value::Type, whose number is the index: Text is 2 and gives "string". TypeNamed
// counts back the same way, so the two lists must change together.
constexpr std::array<std::string_view, 6> kTypeNames = {"int", "long", "string", "bool", "float", "double"};

}  // namespace

// The double constructor makes the finite check. A float widens without loss and is then
// relabelled.
Value::Value(float value) : Value(static_cast<double>(value)) { type_ = Type::Float; }

Value::Value(double value) : type_(Type::Double), real_(value) {
  if (!std::isfinite(value)) throw Error("a number that is not finite cannot be saved");
}

// One malformed byte would make the whole file unreadable.
Value::Value(std::string_view value) : type_(Type::Text), text_(text::ValidUtf8(value)) {}

bool Value::AsBool() const {
  if (type_ != Type::Bool) ThrowIsNot(Type::Bool);
  return whole_ != 0;
}

int Value::AsInt() const {
  // AsLong checks the type, and then the range is tested: a Long of 3000000000 does not fit and
  // throws.
  if (!std::in_range<int>(AsLong())) ThrowIsNot(Type::Int);
  return static_cast<int>(whole_);
}

std::int64_t Value::AsLong() const {
  if (type_ != Type::Int && type_ != Type::Long) ThrowIsNot(Type::Long);
  return whole_;
}

double Value::AsDouble() const {
  if (type_ == Type::Text || type_ == Type::Bool) ThrowIsNot(Type::Double);
  // Whole numbers beyond 2^53 may be rounded here.
  return type_ == Type::Float || type_ == Type::Double ? real_ : static_cast<double>(whole_);
}

const std::string& Value::AsText() const {
  if (type_ != Type::Text) ThrowIsNot(Type::Text);
  return text_;
}

void Value::ThrowIsNot(Type wanted) const {
  throw Error(fmt::format("a saved {} cannot be read as {}", TypeName(type_), TypeName(wanted)));
}

std::string_view TypeName(Value::Type type) { return kTypeNames.at(static_cast<int>(type)); }

Value::Type TypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kTypeNames, name);
  if (found == kTypeNames.end()) throw Error(fmt::format("unknown type \"{}\"", name));
  return static_cast<Value::Type>(found - kTypeNames.begin());
}

}  // namespace storage
