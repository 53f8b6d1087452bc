// Which piece goes into which slot.

#include <algorithm>

#include "game/characters/totals/ability_manager.h"
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/bag/worn_looks.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/item_db.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr const char* kEquipSound = "ui_equip";

}  // namespace

// Ends without wearing the piece if it is already in a slot, if the character cannot wear it, or
// if both slots of its pair are taken. The second case also clears equip_status, so the piece does
// not claim to be worn.
void InventoryManager::Equip(Item& item, bool setCombatPower, bool save) {
  if (item.equipSlot) return;
  if (!item.Wearable()) {
    item.equip_status = false;
    return Toast("Inventory_6", Localize(NameOf(item.item_Info->job_limit)));
  }
  const ItemPart part = item.item_Info->part;
  int slot = EquipSlot::FirstFor(part);
  // The increment runs only when the first slot is taken. With the first empty, slot stays there;
  // with only the first taken, it moves to the second; with both taken, the piece is refused.
  if (EquipSlot::ComesInPairs(part) && equipSlots[slot].item && equipSlots[++slot].item) {
    return Toast("Inventory_7");
  }
  equipSlots[slot].Equip(item, setCombatPower, save);
}

void InventoryManager::EquipButton() {
  Item* item = ItemDetails::instance().item.get();
  if (!item) return;
  if (item->IsLevelUpPiece()) return Toast("Inventory_5");
  Equip(*item, true, true);
  // Equip returns nothing, so the flag tells whether the piece ended up worn.
  if (item->equip_status) AudioManager::instance().AudioPlay(kEquipSound);
}

void InventoryManager::UnEquipButton() {
  Item* item = ItemDetails::instance().item.get();
  if (item && item->equipSlot) item->equipSlot->UnEquip(true, true);
}

void InventoryManager::AllUnEquip() {
  if (equipItems.empty()) return;
  for (EquipSlot& slot : equipSlots) {
    // Passing false leaves the totals and the save for one pass after the loop.
    if (slot.item) slot.UnEquip(false, false);
  }
  AbilityManager::instance().SetAll();
  Inventory_Save();
}

Item* InventoryManager::GetHighCP_Item(ItemPart part, const Item* excluded) const {
  Item* best = nullptr;
  for (Item* item : partByItems.at(Code(part)).items) {
    // Of pieces with equal totalCP the first in the list wins. Wearable is asked last, only of a
    // piece that would take the lead. The result is null when none fits.
    if (item != excluded && (!best || item->totalCP > best->totalCP) && item->Wearable()) best = item;
  }
  return best;
}

// Goes through the slots in order and gives each the strongest piece it can take. For a pair, the
// first slot is settled before the second, which then leaves out its partner's piece and so gets
// the next best.
void InventoryManager::AutoEquip() {
  bool changed = false;
  for (int index = 0; index < equipSlots.size(); ++index) {
    EquipSlot& slot = equipSlots[index];
    // A pair's first slot sits at the code of its part and the second right after it. If the code
    // were 8, index 8 would be the first and index 9 the second.
    const bool secondOfPair = index != Code(slot.itemPart);
    const Item* partner = secondOfPair ? equipSlots[index - 1].item.get() : nullptr;
    if (secondOfPair && !partner) continue;

    Item* best = GetHighCP_Item(slot.itemPart, partner);
    if (!best || slot.item == best) continue;
    // The best piece may sit in the other slot of the pair. With 50 in the first and 80 in the
    // second, the first slot takes the 80, which must leave the second so that it is not worn
    // twice.
    if (best->equipSlot) best->equipSlot->UnEquip(false, false);
    slot.Equip(*best, false, false);
    changed = true;
  }
  if (changed) {
    AbilityManager::instance().SetAll();
    Inventory_Save();
    AudioManager::instance().AudioPlay(kEquipSound);
  }
  Toast(changed ? "Inventory_11" : "Inventory_12");

  if (autoEquipTutorial.active()) {
    autoEquipTutorial.Hide();
    inventoryExitTutorial.Show();
  }
}

void InventoryManager::WingViewChange() {
  // Flipped before the wings are put on, because PutOn reads wingView and would skip them while it
  // is still false.
  wingView = !wingView;
  if (!wingView) {
    worn_looks::TakeOffWings();
  } else if (const Item* wing = equipSlots[Code(ItemPart::날개)].item.get()) {
    worn_looks::PutOn(*wing);
  }
  screen.ShowWingSwitch(wingView);
  // Zero is stored for shown wings and one for hidden ones, so whatever loads the value has to
  // read it that way round.
  storage::Save(DataManager::instance().characterSubSaveFile, "WingView", wingView ? 0 : 1);
}

}  // namespace game
