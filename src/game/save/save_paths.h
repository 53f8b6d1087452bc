#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr int kSlotCount = 6;

// The thirteen files of a character slot.
enum class SlotFile {
  Frequent,
  Character,
  Ability,
  CharacterSub,
  Inventory,
  Items,
  Skill,
  Pet,
  MonsterBook,
  Achivement,
  PlayRecord,
  Shop,
  ItemCollect,
};

inline constexpr std::array<std::string_view, 13> kSlotFileNames = {
    "Frequent", "Character",   "Ability",    "CharacterSub", "Inventory", "Items",      "Skill",
    "Pet",      "MonsterBook", "Achivement", "PlayRecord",   "Shop",      "ItemCollect"};

// The key under which a file that mirrors a server row keeps that row's id.
inline constexpr std::string_view kRowIdKey = "indate";

}  // namespace game
