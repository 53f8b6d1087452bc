/*
 * Finds equipment in the item table, puts pieces with a chosen record into the current game's bag,
 * and finds the tile that shows one. `TileOf` needs the very reference that `GivePiece` returned.
 */
#include "driver/pieces.h"

#include "driver/game.h"
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/piece_change.h"
#include "game/tables/items/item_db.h"

namespace driver {

int PieceCode(game::Detail_Type kind, game::ItemGrade grade, int variant) {
  for (const game::Item_info& row : game::ItemDB::instance().items_info) {
    if (row.detailType == kind && row.grade == grade && row.gradeCode == variant) return row.code;
  }
  throw Stuck(fmt::format("there is no {} of grade {}, variant {}", NameOf(kind), NameOf(grade), variant));
}

game::Item& GivePiece(const game::ItemRecord& record) {
  game::InventoryManager& bag = game::InventoryManager::instance();
  game::Item& piece = *bag.ItemAdd_Code(record.itemCode, 1, true);
  // The collection book saw the new piece as it came, so it is told of the change.
  game::PieceChange change(piece);
  // Copies only the `ItemRecord` part over the new item. That brings the record's `equip_status`
  // along, so it is cleared afterwards, before the change is reported.
  static_cast<game::ItemRecord&>(piece) = record;
  piece.equip_status = false;
  change.Done();
  return piece;
}

std::string TileOf(const game::Item& piece) {
  for (const game::PieceTile& tile : game::BagScreen::instance().pieceGrids.at(Code(piece.item_Info->type))) {
    // Matched by address, so an equal copy of the piece has no tile.
    if (tile.item == &piece) return tile.Path();
  }
  throw Stuck("the bag does not list " + piece.item_Info->name);
}

}  // namespace driver
