/*
 * Works the bag and the equipment summon from the live item table: the rows tell what is held, and
 * Inspect brings the chosen one up on screen so that its buttons can be tapped. Using items goes
 * row by row and returns to the field after each, while the potion shortcuts change only when a
 * better choice is held.
 */
#include <algorithm>

#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/use_kind.h"
#include "game/inventory/potions/potion_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "sim/habits.h"

namespace sim {
namespace {

using namespace game;

// Tiles are matched by the row's address, so pass the table's own row and not a copy. When no tile
// matches, nothing is selected and the caller is not told.
void Inspect(Player& player, const ErcItem_info& row) {
  if (!InventoryManager::instance().IsOpen()) player.Tap("hud/top/bag/open");
  player.Tap("bag/list/tabs/3");
  for (const MiscTile& tile : BagScreen::instance().miscGrids.front()) {
    if (tile.item->etc_Item_Info == &row) return player.Tap(tile);
  }
}

bool WorthUsing(const ErcItem_info& row) {
  if (row.count == 0 || row.type != EtcItem_Type::소모품) return false;
  using enum UseKind;
  const UseKind kind = UseKindOf(row);
  // Potions are left for the shortcut buttons, and boxes that ask for a choice are left alone.
  return kind != None && kind != HealthPotion && kind != ManaPotion && kind != ChoiceBox;
}

}  // namespace

void WearTheBest(Player& player) {
  if (!player.Lit("bag/buttons/autoEquip/alert")) return;
  player.Tap("hud/top/bag/open");
  player.Tap("bag/buttons/autoEquip");
}

void UseWhatIsHeld(Player& player) {
  for (const ErcItem_info& row : EtcItemDB::instance().etcItems_info) {
    if (!WorthUsing(row)) continue;
    Inspect(player, row);
    // The row is a reference into the table, so this reads the count as it stands after the taps
    // of Inspect.
    if (row.count == 0) continue;
    player.Tap("miscDetails/card/buttons/use");
    // The keypad does not come up for every use; where it does, the slider goes to its maximum and
    // one confirmation covers the whole batch.
    if (constexpr const char* kCount = "batchUse/keypad/slider"; player.game.Reachable(kCount)) {
      player.game.Slide(kCount, player.game.Get<ui::Slider>(kCount).maximum());
      player.Tap("batchUse/ok");
    }
    player.ReturnToField();
  }
}

// The best that is held of each kind goes on its button.
void ChoosePotions(Player& player) {
  const auto choose = [&player](UseKind kind, const PotionShortcuts& button) {
    const ErcItem_info* best = nullptr;
    for (const ErcItem_info& row : EtcItemDB::instance().etcItems_info) {
      // The strict comparison keeps the first row among equals of the same grade.
      if (row.count > 0 && UseKindOf(row) == kind && (!best || row.grade > best->grade)) best = &row;
    }
    if (!best || best == button.shortcuts_item) return;
    Inspect(player, *best);
    player.TryTap("miscDetails/card/buttons/shortcut");
  };
  choose(UseKind::HealthPotion, PotionManager::instance().healthShortcuts);
  choose(UseKind::ManaPotion, PotionManager::instance().manaShortcuts);
}

void SummonEquipment(Player& player) {
  constexpr const char* kElevenPieces = "summon/offers/1";
  constexpr int kTickets = 10, kDiamonds = 1000;
  const InventoryManager& bag = InventoryManager::instance();
  // Either currency is enough: 9 tickets with 1000 diamonds goes on, 9 tickets with 999 stops.
  if (bag.GetEtcItemCount(EtcItems::장비소환권) < kTickets &&
      bag.GetEtcItemCount(EtcItems::다이아) < kDiamonds)
    return;
  player.Tap("hud/top/summonShortcut/open");
  player.Tap(kElevenPieces);
}

}  // namespace sim
