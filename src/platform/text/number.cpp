/*
 * Writes numbers as text and reads them back. Fixed decimals come from one routine that rounds on
 * decimal digits rather than in binary, and the grouped form is built from its result. Parsing has
 * a single worker that reports failure as an empty optional; the throwing functions wrap it and
 * add a message.
 */
#include "platform/text/number.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "platform/text/text.h"

namespace text {
namespace {

// Adds one to a string of decimal digits, carrying from the right: "199" becomes "200", and "99"
// grows to "100".
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(0, "1");
}

// Rounds the shortest decimal that reads back as `value`, so that 2.675 counts as the tie it looks like.
template <std::floating_point T>
std::string RoundedDecimal(T value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  char buffer[400];  // The longest double has 327 characters in this form.
  const auto written = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::fixed);
  std::vector<std::string> parts = Split(std::string_view(buffer, written.ptr), '.');
  // A whole number splits into one part only, so this adds the empty fraction that is padded
  // below.
  parts.resize(2);
  std::string& fraction = parts[1];
  // Keeps one digit more than asked for, and that digit alone decides the rounding. 2.675 to two
  // decimals leaves "267" and a last '5', hence "2.68".
  fraction.resize(decimals + 1, '0');

  std::string digits = parts[0] + fraction.substr(0, decimals);
  if (fraction.back() >= '5') Increment(digits);
  // Tested after rounding: -0.004 to two decimals has only zeros left and drops its sign.
  const bool negative = value < 0 && digits.find_first_not_of('0') != digits.npos;
  // Counted from the end, because a carry may have added a digit: 9.99 to one decimal is "100"
  // here and becomes "10.0".
  if (decimals > 0) digits.insert(digits.size() - decimals, ".");
  return negative ? "-" + digits : digits;
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::string_view number = trimmed;
  // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails instead of reading
  // as -5.
  if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
  // Overflow, leftover characters and the "inf" and "nan" that `from_chars` accepts for floating
  // types all count as failure.
  if (error != std::errc() || end != number.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T>
T Parse(std::string_view text, std::string_view kind) {
  if (const std::optional<T> value = TryParse<T>(text)) return *value;
  throw FormatError(fmt::format("\"{}\" is not {}", text, kind));
}

}  // namespace

// Zero is handled apart because negative zero would be written "-0".
std::string ToText(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }
std::string ToText(double value) { return value == 0 ? "0" : fmt::format("{:.15G}", value); }

std::string Fixed(float value, int decimals) { return RoundedDecimal(value, decimals); }
std::string Fixed(double value, int decimals) { return RoundedDecimal(value, decimals); }

std::string Grouped(double value, int maxDecimals) {
  std::string number = Fixed(value, maxDecimals);
  if (!std::isfinite(value)) return number;

  const int wholeEnd = static_cast<int>(std::min(number.find('.'), number.size()));
  // Without decimals there is no point to stop the trimming, and "100" would shrink to "1".
  if (maxDecimals > 0) {
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
  }
  const int wholeStart = number.front() == '-' ? 1 : 0;
  // Works from right to left so that the places still to come do not shift. Stopping at
  // `wholeStart` keeps -123 from becoming "-,123".
  for (int place = wholeEnd - 3; place > wholeStart; place -= 3) number.insert(place, ",");
  return number;
}

std::string Padded(std::int64_t value, int width) {
  // The format counts the minus sign in its width, so a negative number gets one more: -7 to two
  // digits is "-07".
  return fmt::format("{:0{}}", value, value < 0 ? width + 1 : width);
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<std::int64_t> TryParseLong(std::string_view text) { return TryParse<std::int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }

int ParseInt(std::string_view text) { return Parse<int>(text, "a 32-bit integer"); }
std::int64_t ParseLong(std::string_view text) { return Parse<std::int64_t>(text, "a 64-bit integer"); }
float ParseFloat(std::string_view text) { return Parse<float>(text, "a number"); }
double ParseDouble(std::string_view text) { return Parse<double>(text, "a number"); }

}  // namespace text
