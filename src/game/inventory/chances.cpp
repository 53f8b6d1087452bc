/*
 * Turns the probability tables behind summons and boxes into lists of prizes with their shares,
 * then into rows on screen. BoxChances picks the source by the kind of box, and ShowChances
 * replaces whatever rows were there. Thresholds count rolls out of a thousand and descend, so a
 * prize's share is the gap between two neighbours.
 */
#include "game/inventory/chances.h"

#include <algorithm>

#include "game/characters/pets/egg_boxes.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/box_contents.h"
#include "game/shell/localization/localize.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/world/map_db.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr int kPerMille = 1000;

// The share of the rolls that lie below that entry of descending thresholds, but not below the next. Entry -1
// stands for the rolls that lie below none.
double ShareOfBand(const std::vector<int>& thresholds, int entry) {
  // With thresholds 500, 200 and 50, entry -1 gets 1000 - 500, or 0.5; entry 0 gets 0.3, entry 1
  // gets 0.15, and entry 2, with no next one, gets 50 - 0, or 0.05. Together they make 1.
  const int upper = entry < 0 ? kPerMille : thresholds.at(entry);
  const int lower = entry + 1 < std::ssize(thresholds) ? thresholds[entry + 1] : 0;
  return static_cast<double>(upper - lower) / kPerMille;
}

// Rows of equipment or of misc items that split `share` evenly.
template <class Row>
void AddEvenly(std::vector<Chance>& chances, const std::vector<Row*>& rows, double share) {
  for (const Row* row : rows) {
    // Four rows that split 0.5 get 0.125 each. The division is inside the loop, so an empty list
    // adds nothing and never divides by zero.
    chances.push_back({row->image, row->name, Code(row->grade), share / static_cast<double>(rows.size())});
  }
}

std::vector<Chance> JerathChances() {
  const std::vector<int>& thresholds = InventoryManager::instance().jerath_Probability;
  std::vector<Chance> chances;
  for (int tier = static_cast<int>(thresholds.size()) - 1; tier >= 0; --tier) {
    // Tier 0 also takes the rolls that lie below no threshold, since there is no lesser prize for
    // them. With 500, 200 and 50 it gets 0.3 + 0.5, or 0.8.
    const double share = ShareOfBand(thresholds, tier) + (tier == 0 ? ShareOfBand(thresholds, -1) : 0);
    AddEvenly(chances, JerathPrizes(tier), share);
  }
  return chances;
}

std::vector<Chance> EggChances(const ErcItem_info& box) {
  std::vector<Chance> chances;
  for (const EggBand& band : EggBands(box)) {
    for (int code : band.themes) {
      const mapTheme& theme = MapDB::instance().mapThemes.at(code);
      // The cast comes first so that no integer division cuts the share to zero. A band with a
      // quarter of the rolls and five themes gives each 0.05.
      const double share =
          static_cast<double>(band.rolls) / kEggRolls / static_cast<double>(band.themes.size());
      chances.push_back({theme.egg_Icon, Localize("Pet_1", theme.name), Code(theme.eggGrade), share});
    }
  }
  return chances;
}

}  // namespace

std::vector<Chance> SummonChances() {
  const InventoryManager& bag = InventoryManager::instance();
  std::vector<Chance> chances;
  // There is one more grade than there are thresholds, so the loop starts at the size itself.
  // Three thresholds give grades 3 to 0, and grade 0 asks for entry -1. The grade images must
  // reach that far too.
  for (int grade = static_cast<int>(bag.gacha_Probability.size()); grade >= 0; --grade) {
    chances.push_back({bag.grade_Images.at(grade),
                       Localize("Summon_Grade", Localize(NameOf(ItemGrade{grade}))), grade,
                       ShareOfBand(bag.gacha_Probability, grade - 1)});
  }
  return chances;
}

std::vector<Chance> BoxChances(const ErcItem_info& box) {
  std::vector<Chance> chances;
  const int grade = Code(box.grade);
  switch (box._enum) {
    case EtcItems::하급재료상자:
      AddEvenly(chances, MaterialsOf(box), 1);
      return chances;
    case EtcItems::영웅장신구상자:
      AddEvenly(chances, ItemDB::instance().g_Necks.at(grade).items, 0.5);
      // Each half is split among its own rows, so with fewer rings than necklaces, a single ring
      // is likelier than a single necklace.
      AddEvenly(chances, ItemDB::instance().g_Rings.at(grade).items, 0.5);
      return chances;
    case EtcItems::최고급알상자:
    case EtcItems::영웅알상자:
      return EggChances(box);
    case EtcItems::장비뽑기상자:
      return SummonChances();
    case EtcItems::제라스뽑기상자:
      return JerathChances();
    default:
      return chances;
  }
}

void ShowChances(ui::List<ChanceRow>& rows, const std::vector<Chance>& chances) {
  rows.Clear();
  for (const Chance& chance : chances) {
    ChanceRow& row = rows.Add();
    row.image.picture = chance.icon;
    row.label.text = chance.name;
    row.label.tint = InventoryManager::instance().grade_Colors.at(chance.grade);
    // The share is a fraction, so 0.125 is formatted as 12.5 percent.
    row.value.text = text::Grouped(chance.share * 100, 2) + "%";
  }
}

}  // namespace game
