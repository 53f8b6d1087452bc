#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Numbers as text and back, the same in every locale. Displayed numbers round ties away from zero and never
// show "-0".
namespace text {

// A text that is not the number or date it should be.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The plain form: up to 7 significant digits of a float and 15 of a double, without trailing zeros.
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(std::integral auto value) { return std::to_string(value); }
inline std::string ToText(std::string_view text) { return std::string(text); }

// Exactly `decimals` decimals (the formats "f0", "f1" ...): Fixed(2.5, 0) is "3".
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);
std::string Fixed(std::integral auto value, int decimals) {
  return Fixed(static_cast<double>(value), decimals);
}

// Commas between the thousands and at most `maxDecimals` decimals: Grouped(1234.5) is "1,235" (the format
// "#,###0") and Grouped(1234.5, 2) is "1,234.5" ("#,###0.##").
std::string Grouped(double value, int maxDecimals = 0);

// Zeros in front up to `width` digits: Padded(7, 2) is "07".
std::string Padded(std::int64_t value, int width);

// Spaces around the number and a sign are allowed. Nothing when the text is no such number or does not fit.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

// As above, but throwing `FormatError`.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

}  // namespace text
