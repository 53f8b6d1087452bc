/*
 * Decides which egg themes a box yields. EggBands turns the box's key and grade into bands of
 * rolls, DrawTheme rolls once for a band and again for a theme within it, and DrawEggs repeats
 * this for each box and tallies the results.
 */
#include "game/characters/pets/egg_boxes.h"

#include "game/inventory/tally.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/engine/random.h"

namespace game {
namespace {

constexpr int kRareRolls = 10;
constexpr int kUncommonRolls = 100;
// What is left of the rolls, 1001 - 10 - 100 = 891, so the three bands add up to kEggRolls.
constexpr int kCommonRolls = kEggRolls - kRareRolls - kUncommonRolls;

std::vector<EggBand> Always(int theme) { return {{kEggRolls, {theme}}}; }

std::vector<EggBand> RandomBands(ItemGrade grade) {
  switch (grade) {
    case ItemGrade::B:
      return {{kRareRolls, {4, 5}}, {kUncommonRolls, {2, 3}}, {kCommonRolls, {0, 1}}};
    case ItemGrade::A:
      return {{kRareRolls, {6}}, {kUncommonRolls, {4, 5}}, {kCommonRolls, {2, 3}}};
    case ItemGrade::S:
      return {{kRareRolls, {7}}, {kUncommonRolls, {6}}, {kCommonRolls, {4, 5}}};
    default:
      return Always(0);
  }
}

int DrawTheme(const std::vector<EggBand>& bands) {
  int roll = engine::RandomInt(0, kEggRolls);
  auto band = bands.begin();
  // A roll of 57 passes a band of 10, and the remaining 47 falls within the next band of 100. The
  // bands must add up to kEggRolls, or a high roll would run past the last one.
  for (; roll >= band->rolls; ++band) roll -= band->rolls;
  return band->themes.at(engine::RandomInt(0, static_cast<int>(band->themes.size())));
}

}  // namespace

std::vector<EggBand> EggBands(const ErcItem_info& box) {
  const std::string& key = box.localizeKey;
  if (key == "일반 알 상자" || key == "고급 알 상자" || key == "최고급 알 상자")
    return RandomBands(box.grade);
  if (key == "영웅 알 상자") return Always(7);
  if (key == "전설 알 상자") return Always(8);
  if (key == "신화 알 상자") return Always(9);
  return {};
}

std::vector<Materials> DrawEggs(const ErcItem_info& box, int count) {
  const std::vector<EggBand> bands = EggBands(box);
  std::vector<Materials> eggs;
  for (int opened = 0; opened < count && !bands.empty(); ++opened) Tally(eggs, DrawTheme(bands));
  return eggs;
}

}  // namespace game
