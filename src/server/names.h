#pragma once

#include <string>
#include <string_view>

// The names that players give their families and guilds, which other players read in the chat, the boards and
// the member lists.
namespace server {

// A family's name, as the game has it.
inline constexpr int kShortestNickname = 2, kLongestNickname = 8;

// Of `shortest` to `longest` UTF-16 units, each a digit, a Latin letter, a Hangul syllable or a CJK
// ideograph.
bool IsName(std::string_view name, int shortest, int longest);
// What keeps names apart: the NFKC form, case-folded. Two names that differ only in the case of their letters
// or in compatibility forms, such as a compatibility ideograph and the one it stands for, have one key.
std::string NameKey(std::string_view name);

}  // namespace server
