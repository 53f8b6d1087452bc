/*
 * Moves pieces on and off one slot and keeps everything that depends on it in step: the piece's
 * own flags, the bag's list of worn pieces, the set counts, the collection and the looks. Equip
 * and UnEquip both empty the slot through Vacate and end in Conclude. As Vacate does not conclude
 * by itself, a swap recomputes and saves only once.
 */
#include "game/inventory/equip_slot.h"

#include <algorithm>

#include "game/characters/totals/ability_manager.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/inventory/bag/worn_looks.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/piece_change.h"
#include "game/progression/quests/quest_count.h"
#include "game/tables/items/item_db.h"

namespace game {
namespace {

// Every +1 on putting on needs its -1 on taking off, or the set counts drift.
void CountForSets(const Item& piece, int change) {
  game::CountForSets(*piece.item_Info, piece.property, change);
}

// Without saving, the bag's alerts are still refreshed.
void Conclude(bool setCombatPower, bool save) {
  ItemDetails::instance().Close_Detail();
  if (setCombatPower) AbilityManager::instance().SetAll();
  InventoryManager& bag = InventoryManager::instance();
  save ? bag.Inventory_Save() : bag.AlertRefresh(true);
}

}  // namespace

EquipSlot::EquipSlot(ui::Widget& parent, std::string name, ItemPart part, std::string emptyPicture)
    : ItemTile(parent, std::move(name), [this] { Select(); }), itemPart(part) {
  slot_Icon.picture = std::move(emptyPicture);
  Clear();
}

// The piece must not be in another slot: only this one is vacated.
void EquipSlot::Equip(Item& piece, bool setCombatPower, bool save) {
  QuestCount::Equip(piece.itemCode);
  worn_looks::PutOn(piece);
  if (item) Vacate();

  item = piece;
  SetUI();
  CollectManager::instance().DeleteItemCheck(piece);
  piece.equipSlot = this;
  piece.equip_status = true;
  // Comes after the slot and flag are set, so that the piece refreshes in its new state.
  piece.Refresh();
  InventoryManager::instance().equipItems.push_back(&piece);
  CountForSets(piece, 1);
  Conclude(setCombatPower, save);
}

void EquipSlot::UnEquip(bool setCombatPower, bool save) {
  if (!item) return;
  worn_looks::TakeOff(itemPart);
  Vacate();
  Clear();
  slot_Icon.Show();
  Conclude(setCombatPower, save);
}

// Needs a filled slot. The handle is emptied first, so the slot already counts as free while the
// rest is undone. The slot's picture is left alone: UnEquip clears it, and Equip draws the new
// piece over it.
void EquipSlot::Vacate() {
  InventoryManager& bag = InventoryManager::instance();
  Item& piece = *std::exchange(item, nullptr);
  bag.MoveToEnd(piece);
  piece.equip_status = false;
  piece.equipMark = false;
  piece.equipSlot = nullptr;
  piece.Refresh();
  CollectManager::instance().HaveItemCheck(piece, true);
  CountForSets(piece, -1);
  std::erase(bag.equipItems, &piece);
}

void EquipSlot::Select() {
  if (item) ItemDetails::instance().Open_Detail(*item);
}

void EquipSlot::Refresh() {
  if (item) Draw(*item);
}

void EquipSlot::SetUI() {
  if (!item) return;
  slot_Icon.Hide();
  noti.SetActive(item->noti);
  Draw(*item);
}

}  // namespace game
