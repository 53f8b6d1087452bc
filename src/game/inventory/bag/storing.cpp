/*
 * Turns saved text into pieces and back, with the grade order, the fill label and the payment for
 * slots that go with them. Records that cannot become pieces are set aside in KeptEntries when
 * reading and written after the pieces when saving. The same KeptEntries must therefore be passed
 * to both, or those records drop out of the save.
 */
#include "game/inventory/bag/storing.h"

#include <algorithm>

#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/shell/hub.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/item_db.h"
#include "platform/ui/controls.h"

namespace game {

std::vector<std::unique_ptr<Item>> ReadSavedPieces(std::string_view list, KeptEntries& kept) {
  // The list is read before `kept` is cleared, so if reading throws, `kept` still has its earlier
  // records.
  OwnRecords read = ReadOwnItemRecords(list);
  kept.Clear();
  for (const OwnRecords::Kept& record : read.kept) {
    record.readable ? kept.Keep(record.record, "no such piece") : kept.KeepUnreadable(record.record);
  }
  std::vector<std::unique_ptr<Item>> pieces;
  for (OwnRecord& own : read.pieces) {
    Item& piece = *pieces.emplace_back(std::make_unique<Item>(std::move(own.record)));
    // The stored part is built from the piece itself, so the piece has to exist first. Being on
    // the heap, it keeps its address while the vector grows.
    if (own.stored) piece.stored = std::make_shared<const Item::Stored>(std::move(*own.stored), piece);
  }
  return pieces;
}

std::string WritePieces(const std::vector<Item*>& pieces, const KeptEntries& kept) {
  ItemRecordWriter writer;
  for (const Item* piece : pieces) writer.Add(piece->ToSave());
  for (const std::string& record : kept.entries()) writer.AddVerbatim(record);
  return writer.Finish();
}

void ShowFill(ui::Text& text, int held, int capacity) {
  constexpr engine::Color kFull{1, 0, 0, 1};
  text.text = std::to_string(held) + "/" + std::to_string(capacity);
  text.tint = held < capacity ? engine::kWhite : kFull;
}

void SortByGrade(std::vector<Item*>& items) {
  // The sort is stable, so pieces of equal grade stay in the order they came in.
  std::ranges::stable_sort(items, std::greater(), [](const Item* item) { return item->item_Info->grade; });
}

// False means that no diamonds were taken, and the caller must not add the slots.
bool PayForRoom(int diamonds) {
  GoodsManager& wallet = GoodsManager::instance();
  const ItemPalette& palette = InventoryManager::instance();
  if (!wallet.Goods_Compare(Goods::Diamond, diamonds)) {
    Toast("Artifact_8");
    AudioManager::instance().AudioPlay(palette.lockSound);
    return false;
  }
  wallet.Goods_Decrease(Goods::Diamond, diamonds, true);
  AudioManager::instance().AudioPlay(palette.unlockSound);
  return true;
}

}  // namespace game
