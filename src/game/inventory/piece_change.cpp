/*
 * Keeps the bag's indexes, the worn counters, the collection book and the totals in step when
 * equipment pieces change or are used up. A PieceChange remembers the old row, property and worn
 * state; Done sets them against the piece as it then stands and moves the counts across. Pieces
 * that leave the bag go through ConsumePieces instead, and both paths end in the same save or
 * redraw.
 */
#include "game/inventory/piece_change.h"

#include <algorithm>

#include "game/characters/totals/ability_manager.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/inventory/bag/worn_looks.h"
#include "game/inventory/equip_slot.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/tables/items/item_db.h"

namespace game {
namespace {

void Conclude(bool save) {
  InventoryManager& bag = InventoryManager::instance();
  save ? bag.Inventory_Save() : bag.AlertRefresh(true);
}

// A promotion keeps the part, but the indexes must follow whatever the new row says.
void Reindex(Item& piece, const Item_info& before) {
  // The lists hold plain pointers, so a piece is erased from the old list before it joins the new
  // one, and untouched when the value is the same.
  InventoryManager& bag = InventoryManager::instance();
  const Item_info& after = *piece.item_Info;
  if (before.part != after.part) {
    std::erase(bag.partByItems.at(Code(before.part)).items, &piece);
    bag.partByItems.at(Code(after.part)).items.push_back(&piece);
  }
  if (before.type != after.type) {
    std::erase(bag.typeByItems.at(Code(before.type)).items, &piece);
    bag.typeByItems.at(Code(after.type)).items.push_back(&piece);
  }
}

}  // namespace

void CountForSets(const Item_info& row, int property, int change) {
  InventoryManager& bag = InventoryManager::instance();
  if (row.set_Type != item_Set_Type::없음) bag.mainSetOptions.at(0).counts.at(Code(row.set_Type)) += change;
  if (property > 0) {
    const int lastGrade = static_cast<int>(bag.propertySetOptions.size()) - 1;
    // Grades beyond the last entry share it: with 4 entries, grade 6 counts in entry 3.
    bag.propertySetOptions.at(std::min(Code(row.grade), lastGrade)).counts.at(property) += change;
  }
}

// The old values are copied now because the edit overwrites them, and the counters can only be
// lowered by what they were raised by.
PieceChange::PieceChange(Item& piece)
    : piece_(piece), row_(piece.item_Info), property_(piece.property), worn_(piece.equipSlot != nullptr) {
  CollectManager::instance().DeleteItemCheck(piece);
}

void PieceChange::Done(bool save) {
  Item* piece = piece_.get();
  if (!piece) return;
  // The edit changes itemCode, while item_Info still points to the old row until Item_Set. Reindex
  // reads the new row, so it has to come after.
  if (piece->item_Info->code != piece->itemCode) {
    piece->Item_Set();
    Reindex(*piece, *row_);
  } else {
    piece->Refresh();
  }

  // Asks for both, as the old counts are there to take off only if the piece was worn before the
  // change, and the new ones belong only to a piece worn now.
  if (worn_ && piece->equipSlot) {
    CountForSets(*row_, property_, -1);
    CountForSets(*piece->item_Info, piece->property, 1);
    piece->equipSlot->Refresh();
    worn_looks::PutOn(*piece);
    AbilityManager::instance().SetAll();
  }

  CollectManager& book = CollectManager::instance();
  book.HaveItemCheck(*piece, true);
  book.HaveItemAllCheck();
  Conclude(save);
}

void ConsumePieces(std::span<Item* const> pieces, bool save) {
  InventoryManager& bag = InventoryManager::instance();
  bool wasWorn = false;
  for (Item* piece : pieces) {
    // Looks for the address alone, so a pointer to a piece that has gone is never dereferenced.
    // Null entries are skipped, and so is the second mention of a piece listed twice.
    if (!piece || std::ranges::find(bag.items, piece) == bag.items.end()) continue;
    if (piece->equipSlot) {
      wasWorn = true;
      // Taken off while the piece still exists. The totals wait for the single SetAll after the
      // loop.
      piece->equipSlot->UnEquip(false, false);
    }
    bag.ItemDelete(*piece);
  }
  if (wasWorn) AbilityManager::instance().SetAll();
  CollectManager::instance().HaveItemAllCheck();
  bag.InventoryCount();
  Conclude(save);
}

}  // namespace game
