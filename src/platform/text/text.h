#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/number.h"

// Everyday work on texts. All texts are UTF-8.
namespace text {

// Every occurrence of `from` becomes `to`.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
std::string Trim(std::string_view text);
// Changes the letters A to Z only.
std::string ToLower(std::string_view text);

// Empty fields are kept: "a//b" has three fields, and "" has one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
// Throws `FormatError` when a field is no whole number.
std::vector<int> SplitInts(std::string_view text, char separator);

// Joins texts or numbers.
template <class Range>
std::string Join(const Range& fields, std::string_view separator) {
  std::string joined;
  bool first = true;
  for (const auto& field : fields) {
    if (!first) joined += separator;
    joined += ToText(field);
    first = false;
  }
  return joined;
}
std::string Join(std::initializer_list<std::string> fields, std::string_view separator);

std::string FillPlaces(std::string_view pattern, std::span<const std::string> values);

// Puts texts or numbers in the places "{0}", "{1}" ... of `pattern`. Other braces stay, and a value is never
// searched for places itself.
template <class First, class... Rest>
std::string Fill(std::string_view pattern, const First& first, const Rest&... rest) {
  const std::string values[] = {ToText(first), ToText(rest)...};
  return FillPlaces(pattern, values);
}

// Each malformed byte reads as U+FFFD.
std::u32string CodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
// The text with each malformed byte replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
// The length in UTF-16 units, in which the limits of names and chat lines are given.
int Utf16Length(std::string_view text);
// The longest start of the text that has at most `units` UTF-16 units and splits no character.
std::string Utf16Prefix(std::string_view text, int units);
// What a name may be made of: a digit, a Latin letter, a Hangul syllable and, if so asked, a CJK ideograph.
bool IsNameLetter(char32_t letter, bool withIdeographs);

}  // namespace text
