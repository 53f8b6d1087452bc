/*
 * Answers the collection book's questions from two fixed tables, with no state of its own. An
 * equipment row and a class lead to a category number, and that number with a grade and a step
 * leads on to the bonus, the title and the save key. The number is an index into the category
 * table, so the order of that table matters throughout. The remaining functions write registration
 * flags as text, judge such text, and add up the cost of a run of steps.
 */
#include "game/equipment_growth/collection/collection_rules.h"

#include <array>

#include "game/shell/localization/localize.h"

namespace game {
namespace {

using enum Item_Ability_Type;

// A row's position is its category number. The weapon constants, the numbers that
// CollectCategoryOf returns and the limits in BonusColumn all count on this order, and
// ClassWeaponCategory needs the three weapons first. A changed save prefix would change the keys,
// so flags stored under the old ones would no longer be found.
const std::array<CollectCategory, kCollectCategories> kCategories = {{
    {"Collect_0", "KatanaCollect_", 공격력, &ItemDB::g_Katanas, PlayerClass::전사},
    {"Collect_13", "BowCollect_", 공격력, &ItemDB::g_bow, PlayerClass::헌터},
    {"Collect_2", "StaffCollect_", 공격력, &ItemDB::g_Staff, PlayerClass::마법사},
    {"Collect_3", "ArmorsCollect_", 체력, &ItemDB::g_Armors, std::nullopt},
    {"Collect_4", "PantsCollect_", 체력, &ItemDB::g_Pants, std::nullopt},
    {"Collect_5", "GlovesCollect_", 방어력, &ItemDB::g_Gloves, std::nullopt},
    {"Collect_6", "BootsCollect_", 방어력, &ItemDB::g_Boots, std::nullopt},
    {"Collect_7", "NecksCollect_", 치명공격력, &ItemDB::g_Necks, std::nullopt},
    {"Collect_8", "RingsCollect_", 치명공격력, &ItemDB::g_Rings, std::nullopt},
}};

// The bonus is per step + at step 0, by grade, for weapons, armour and trousers, gloves and shoes, and
// accessories.
struct Growth {
  std::int64_t perStep, base;
};
constexpr int kBonusGrades = 8;
constexpr std::array<std::array<Growth, 4>, kBonusGrades> kBonus = {{
    {{{10, 50}, {40, 400}, {10, 50}, {10, 50}}},
    {{{20, 200}, {260, 2600}, {10, 100}, {10, 100}}},
    {{{150, 1500}, {1400, 14000}, {15, 200}, {15, 200}}},
    {{{700, 7000}, {8000, 80000}, {40, 500}, {40, 500}}},
    {{{4000, 40000}, {40000, 400000}, {100, 1000}, {100, 1000}}},
    {{{20000, 200000}, {240000, 2400000}, {250, 3000}, {250, 3000}}},
    {{{120000, 1200000}, {1200000, 12000000}, {500, 8000}, {500, 8000}}},
    {{{2700000, 27000000}, {19000000, 190000000}, {20000, 250000}, {1500, 24000}}},
}};

// Categories 0 to 2 give column 0, 3 and 4 give column 1, 5 and 6 give column 2, and 7 and 8 give
// column 3.
int BonusColumn(int category) {
  if (category <= kStaffCategory) return 0;
  constexpr int kGloves = 5, kNecks = 7;
  return category < kGloves ? 1 : category < kNecks ? 2 : 3;
}

}  // namespace

const CollectCategory& CollectCategoryAt(int category) { return kCategories.at(category); }

std::optional<int> CollectCategoryOf(const Item_info& row, PlayerClass playerClass) {
  using enum ItemPart;
  switch (row.part) {
    case 무기: {
      std::optional<int> category;
      if (row.detailType == Detail_Type::검) category = kKatanaCategory;
      if (row.detailType == Detail_Type::활) category = kBowCategory;
      if (row.detailType == Detail_Type::스태프) category = kStaffCategory;
      // A weapon counts only for its own class: a bow row with 전사 gives nothing. The empty case
      // must be tested first, because the index is read from the optional.
      if (!category || kCategories[*category].weaponOf != playerClass) return std::nullopt;
      return category;
    }
    case 상의:
      return 3;
    case 하의:
      return 4;
    case 장갑:
      return 5;
    case 신발:
      return 6;
    case 목걸이:
      return 7;
    case 반지:
      return 8;
    default:
      return std::nullopt;
  }
}

std::optional<int> ClassWeaponCategory(PlayerClass playerClass) {
  for (int category = 0; category <= kStaffCategory; ++category) {
    if (kCategories[category].weaponOf == playerClass) return category;
  }
  return std::nullopt;
}

// Armour of grade 2 at step 3 reads column 1, {1400, 14000}, and gives 1400 * 3 + 14000 = 18200.
std::int64_t CollectionBonus(int category, int grade, int step) {
  if (grade < 0 || grade >= kBonusGrades) return 0;
  const Growth growth = kBonus[grade].at(BonusColumn(category));
  return growth.perStep * step + growth.base;
}

std::string CollectionTitle(int category, int grade, int step) {
  // The katana's first title has always had two spaces.
  const char* gap = category == kKatanaCategory && step == 0 ? "  " : " ";
  return Localize(NameOf(ItemGrade{grade})) + Localize("등급") + gap +
         Localize(kCategories.at(category).titleKey) + (step > 0 ? " " + std::to_string(step + 1) : "");
}

std::string CollectionSaveKey(int category, int grade, int step) {
  return kCategories.at(category).savePrefix + std::to_string(grade) + "_" + std::to_string(step);
}

std::string CollectionFlagText(const std::vector<bool>& registered) {
  std::string text;
  for (const bool flag : registered) {
    if (!text.empty()) text += '/';
    text += flag ? '1' : '0';
  }
  return text;
}

bool CollectionFlagsComplete(std::string_view flags) {
  // Text without flags has no "0" either, so it has to be ruled out separately.
  return !flags.empty() && flags.find('0') == std::string_view::npos;
}

// From 0 to 3 the gold is 1000 + 2000 + 3000 = 6000 and the scrolls 1 + 2 + 3 = 6. The cost is
// zero when `to` is not above `from`.
ReinforceCost AutoRegistCost(int from, int to) {
  constexpr std::int64_t kGoldPerStep = 1000;
  ReinforceCost cost;
  for (int step = from; step < to; ++step) {
    cost.gold += step * kGoldPerStep + kGoldPerStep;
    cost.scrolls += step + 1;
  }
  return cost;
}

}  // namespace game
