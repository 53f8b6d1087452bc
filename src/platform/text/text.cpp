/*
 * Cuts, joins, trims and fills texts byte by byte. Splitting is the base: replacing is a split
 * joined again with another separator, and a list of integers is a split whose fields are parsed.
 * This works on UTF-8 because the bytes of a multi-byte character never equal an ASCII one.
 */
#include "platform/text/text.h"

namespace text {

// Matches are taken from the left without overlap, and inserted text is not searched again. An
// empty `from` leaves the text as it is, because `Split` then returns it whole.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpaces);
  // A text of nothing but spaces ends here, so the search for the last character below is sure to
  // find one.
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kSpaces) - first + 1));
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  // An empty separator would be found at the start forever, so it skips the loop and the whole
  // text becomes the one field.
  while (!separator.empty()) {
    const std::size_t end = text.find(separator);
    if (end == text.npos) break;
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  // What follows the last separator is a field even when empty: "a/" gives "a" and "".
  fields.emplace_back(text);
  return fields;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

// Spaces around a field are accepted, as in "1, 2". An empty text throws, since it still has one
// empty field.
std::vector<int> SplitInts(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string& field : Split(text, separator)) numbers.push_back(ParseInt(field));
  return numbers;
}

// A braced list cannot be deduced as `Range`, which is why this overload exists. The span makes
// the call pick the template instead of this function again.
std::string Join(std::initializer_list<std::string> fields, std::string_view separator) {
  return Join(std::span(fields), separator);
}

std::string FillPlaces(std::string_view pattern, std::span<const std::string> values) {
  constexpr std::size_t kPlaceLength = 3;
  std::string filled;
  while (!pattern.empty()) {
    const bool braced = pattern.size() >= kPlaceLength && pattern[0] == '{' && pattern[2] == '}';
    // A place has a single digit. With two values, "{2}" and "{a}" give indexes out of range and
    // are copied like other text.
    const int index = braced ? pattern[1] - '0' : -1;
    if (index >= 0 && index < std::ssize(values)) {
      filled += values[index];
      pattern.remove_prefix(kPlaceLength);
    } else {
      // Moves on by one byte only, so in "{{0}" the first brace is copied and the place after it
      // is still found.
      filled += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return filled;
}

}  // namespace text
