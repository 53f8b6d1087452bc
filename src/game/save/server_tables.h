#pragma once

#include <array>
#include <string_view>

#include "game/save/save_paths.h"

namespace game {

// A server table that holds one row for each character slot.
struct SlotTable {
  std::string_view name;
  // The file that the row mirrors, and that keeps the row's id.
  SlotFile file;
  // The one column that holds the whole file, types and all. Without one, each key is a column of its own.
  std::string_view mapColumn;
  std::string_view consoleName;
};

// In the order in which they are saved and restored.
inline constexpr std::array<SlotTable, 9> kSlotTables = {{
    {"Character", SlotFile::Character, "", "캐릭터"},
    {"Inventory", SlotFile::Inventory, "", "인벤토리"},
    {"Skill", SlotFile::Skill, "", "스킬"},
    {"Pet", SlotFile::Pet, "PetData", "펫"},
    {"MonsterBook", SlotFile::MonsterBook, "MonsterBookData", "몬스터조사"},
    {"Achivement", SlotFile::Achivement, "AchivementData", "업적"},
    {"PlayRecord", SlotFile::PlayRecord, "PlayRecordData", "플레이 기록"},
    {"Shop", SlotFile::Shop, "", "상점"},
    {"EquipmentCollect", SlotFile::ItemCollect, "CollectData", "장비 수집"},
}};

inline constexpr const SlotTable& kInventoryTable = kSlotTables[1];
// The map column of an inventory row that holds the slot's "Items" file.
inline constexpr std::string_view kItemsColumn = "Items";

// These hold one row for each account.
inline constexpr std::string_view kFamilyTable = "Family";
inline constexpr std::string_view kRankingTable = "Ranking";

}  // namespace game
