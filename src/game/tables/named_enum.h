#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

// Declares an enumeration, numbered from 0 without gaps, whose member names are also data: the sheets hold
// them in their cells, and some are keys of the text table.
#define NAMED_ENUM(Name, ...)      \
  enum class Name { __VA_ARGS__ }; \
  constexpr std::string_view MemberList(Name) { return #__VA_ARGS__; }

namespace game {

template <class E>
concept NamedEnum = requires(E member) {
  MemberList(member);
};

// A member's number, which is its index in every array that the enumeration orders.
template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
constexpr int Code(E member) {
  return static_cast<int>(member);
}

template <NamedEnum E>
inline constexpr int kMemberCount = [] {
  int count = 1;
  for (char letter : MemberList(E{})) count += letter == ',';
  return count;
}();

template <NamedEnum E>
inline constexpr auto kMemberNames = [] {
  std::array<std::string_view, kMemberCount<E>> names;
  std::string_view rest = MemberList(E{});
  for (std::string_view& name : names) {
    rest.remove_prefix(rest.find_first_not_of(", "));
    name = rest.substr(0, rest.find_first_of(", "));
    rest.remove_prefix(name.size());
  }
  return names;
}();

// Throws for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E member) {
  return kMemberNames<E>.at(Code(member));
}

// The member with exactly this name.
template <NamedEnum E>
std::optional<E> MemberNamed(std::string_view name) {
  for (int code = 0; code < kMemberCount<E>; ++code) {
    if (kMemberNames<E>[code] == name) return static_cast<E>(code);
  }
  return std::nullopt;
}

}  // namespace game
