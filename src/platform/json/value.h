#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace json {

// Malformed text, a missing member or a value of another kind than was asked for.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Member;

// A JSON value that is cheap to include. Objects keep their members in insertion order, and whole numbers are
// exact to 64 bits.
class Value {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

  Value();
  Value(bool value);
  template <std::integral T>
  Value(T value) : Value(Kind::Integer, static_cast<std::int64_t>(value)) {}
  Value(double value);
  Value(std::string value);
  Value(std::string_view value);
  Value(const char* value);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(Value) noexcept;
  ~Value();

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInteger() const { return kind_ == Kind::Integer; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // Each throws `Error` for a value of another kind, or one that does not fit.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;
  std::vector<int> AsInts() const;
  std::vector<float> AsFloats() const;
  std::vector<std::string> AsTexts() const;
  const std::vector<Value>& items() const;
  const std::vector<Member>& members() const;

  // The number of items or members; 0 for any other kind.
  int size() const;
  const Value& operator[](int index) const;
  const Value& operator[](std::string_view name) const;
  // Null when this is no object or lacks the member.
  const Value* Find(std::string_view name) const;
  Value* Find(std::string_view name);
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // The member, or `fallback` when it is missing.
  Value Get(std::string_view name, Value fallback) const;

  // A null value becomes an array or an object with its first entry. Both return the stored entry.
  Value& Append(Value item);
  Value& Set(std::string_view name, Value value);
  // As `Set`, for a name that is known to be new: it does not search.
  Value& AddNew(std::string_view name, Value value);
  void Erase(std::string_view name);

  std::string Dump() const;
  // Appends what `Dump` returns.
  void DumpTo(std::string& out) const;
  bool operator==(const Value& other) const;

 private:
  friend class Builder;
  friend Value Array(std::initializer_list<Value> items);
  friend Value Object(std::initializer_list<Member> members);

  Value(Kind kind, std::int64_t integer);
  void Expect(Kind kind) const;

  Kind kind_ = Kind::Null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Value> items_;
  std::vector<Member> members_;
};

struct Member {
  std::string name;
  Value value;
  bool operator==(const Member&) const = default;
};

Value Array(std::initializer_list<Value> items = {});
Value Object(std::initializer_list<Member> members = {});

// Text nested deeper than this is refused, so that hostile input cannot exhaust the stack.
inline constexpr int kMaxDepth = 64;

Value Parse(std::string_view text);
std::optional<Value> TryParse(std::string_view text);

}  // namespace json
