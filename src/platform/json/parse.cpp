/*
 * Turns JSON text into a `Value` without building the library's own tree. The parser reports
 * events to `Builder`, which keeps one level for each container still open; scalars and finished
 * containers alike go through `Put` into the innermost level, or into `root` when none is open.
 */
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/json/value.h"

namespace json {

// Builds a value from the parser's events. A repeated member name keeps its first place and its last value.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Value root;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(std::int64_t value) override { return Put(value); }
  bool number_unsigned(std::uint64_t value) override {
    // 9223372036854775807 is the largest number kept as an integer; 9223372036854775808 becomes a
    // real, and larger ones may lose digits.
    return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Object()); }
  bool start_array(std::size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    Level& level = levels_.back();
    // For {"a":1,"b":2,"a":3} the third key finds place 0 again, so `Put` overwrites the 1 and the
    // result is a:3, b:2. A new name gets a null member that the next value fills.
    const auto [place, added] = level.places.try_emplace(name, level.value.members_.size());
    if (added) level.value.members_.push_back({std::move(name), {}});
    level.current = place->second;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    throw Error("malformed JSON at byte " + std::to_string(position));
  }

 private:
  struct Level {
    Value value;
    std::unordered_map<std::string, std::size_t> places;
    std::size_t current = 0;
  };

  bool Open(Value container) {
    // 64 open containers are accepted; opening the 65th throws.
    if (std::ssize(levels_) >= kMaxDepth) throw Error("JSON nested too deeply");
    levels_.push_back({std::move(container)});
    return true;
  }

  // The level must be popped before `Put`, so that the finished container lands in its parent and
  // not in itself.
  bool Close() {
    Value finished = std::move(levels_.back().value);
    levels_.pop_back();
    return Put(std::move(finished));
  }

  bool Put(Value value) {
    if (levels_.empty()) {
      root = std::move(value);
    } else if (Level& level = levels_.back(); level.value.IsArray()) {
      level.value.Append(std::move(value));
    } else {
      level.value.members_[level.current].value = std::move(value);
    }
    return true;
  }

  std::vector<Level> levels_;
};

Value Parse(std::string_view text) {
  Builder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) throw Error("malformed JSON");
  return std::move(builder.root);
}

std::optional<Value> TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace json
