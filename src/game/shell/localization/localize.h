#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// What stands in for a placeholder: a text, or a whole number in plain digits.
struct TextArgument {
  TextArgument(std::string value) : text(std::move(value)) {}
  TextArgument(std::string_view value) : text(value) {}
  TextArgument(const char* value) : text(value) {}
  template <std::integral Number>
  TextArgument(Number value) : text(std::to_string(value)) {}

  std::string text;
};

// Replaces every {0}, {1}... of `pattern`. An argument is never searched for placeholders itself, and a
// placeholder without an argument stays.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<TextArgument> arguments);

// The text of `slug` in the current language. A slug that the text table lacks comes back unchanged.
std::string Localize(std::string_view slug);

// Localize("Costume_8", costume.name)
template <class... Rest>
std::string Localize(std::string_view slug, const TextArgument& first, const Rest&... rest) {
  return FillPlaceholders(Localize(slug), {first, TextArgument(rest)...});
}

}  // namespace game
