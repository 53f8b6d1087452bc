#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/enums.h"
#include "game/tables/items/item_db.h"

namespace game {

// What the book knows of each of its categories, in tab order.
struct CollectCategory {
  // The text of its name, and the start of its save keys.
  const char* titleKey;
  const char* savePrefix;
  Item_Ability_Type kind;
  ItemDB::GradeLists ItemDB::*lists;
  // The class whose weapon it is; none for armour and accessories.
  std::optional<PlayerClass> weaponOf;
};

inline constexpr int kCollectCategories = 9;
// Steps +0 to +5.
inline constexpr int kCollectSteps = 6;
// The categories of the three weapons.
inline constexpr int kKatanaCategory = 0, kBowCategory = 1, kStaffCategory = 2;

const CollectCategory& CollectCategoryAt(int category);
// The category that a piece of this row counts for with this class; nothing for any other row.
std::optional<int> CollectCategoryOf(const Item_info& row, PlayerClass playerClass);
// The weapon category that the class sees alone; nothing for the assassin, who sees all three.
std::optional<int> ClassWeaponCategory(PlayerClass playerClass);
// The bonus of the collection of that grade and step; grades beyond the table have none.
std::int64_t CollectionBonus(int category, int grade, int step);
// The row's title in the current language: grade, "등급", the category's name, and from +1 on the step + 1.
std::string CollectionTitle(int category, int grade, int step);
// "KatanaCollect_3_2".
std::string CollectionSaveKey(int category, int grade, int step);
// "1/0/0", a flag for each slot that holds a row.
std::string CollectionFlagText(const std::vector<bool>& registered);
// Whether the stored flags say that every slot is registered. A stored text without "0" counts, even when it
// is shorter than the row.
bool CollectionFlagsComplete(std::string_view flags);
// Per step from `from` up to `to` - 1: 1000 gold more each step, and one scroll more.
struct ReinforceCost {
  std::int64_t gold = 0;
  std::int64_t scrolls = 0;
};
ReinforceCost AutoRegistCost(int from, int to);

}  // namespace game
