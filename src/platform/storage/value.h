#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/text/date_time.h"

namespace storage {

// A missing key, a value of another type, or a file or folder that cannot be used. The message names it.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A saved value, which remembers the type it was given with. An enumerator is kept as an int, and a date as
// text in the stored form.
class Value {
 public:
  enum class Type { Int, Long, Text, Bool, Float, Double };

  template <std::integral T>
  Value(T value)
      : type_(std::same_as<T, bool> ? Type::Bool
              : sizeof(T) <= 4      ? Type::Int
                                    : Type::Long),
        whole_(static_cast<std::int64_t>(value)) {}
  template <class T>
  requires std::is_enum_v<T> Value(T value) : Value(static_cast<int>(value)) {}
  // These two throw for a value that is not finite, which no file could hold.
  Value(float value);
  Value(double value);
  Value(std::string_view value);
  Value(const std::string& value) : Value(std::string_view(value)) {}
  Value(const char* value) : Value(std::string_view(value)) {}
  Value(text::DateTime value) : Value(value.ToStored()) {}

  Type type() const { return type_; }

  // A whole number reads at either width if it fits, and as a float or double. Any other mismatch throws.
  template <class T>
  T As() const {
    if constexpr (std::same_as<T, bool>) {
      return AsBool();
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(AsInt());
    } else if constexpr (std::integral<T>) {
      return static_cast<T>(sizeof(T) <= 4 ? AsInt() : AsLong());
    } else if constexpr (std::floating_point<T>) {
      return static_cast<T>(AsDouble());
    } else if constexpr (std::same_as<T, text::DateTime>) {
      return text::DateTime::Parse(AsText());
    } else {
      return AsText();
    }
  }

  bool operator==(const Value&) const = default;

 private:
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsLong() const;
  double AsDouble() const;
  const std::string& AsText() const;
  [[noreturn]] void ThrowIsNot(Type wanted) const;

  Type type_;
  std::int64_t whole_ = 0;
  double real_ = 0;
  std::string text_;
};

// "int", "long", "string", "bool", "float" or "double": the "__type" of a key in a file's raw form.
std::string_view TypeName(Value::Type type);
// Throws for any other name.
Value::Type TypeNamed(std::string_view name);

// What a load with a fallback of type T returns.
template <class T>
using Loaded = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;

}  // namespace storage
