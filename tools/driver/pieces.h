#pragma once

#include "game/inventory/item.h"
#include "game/tables/enums.h"

// Equipment for tests and pictures, in the game whose App is the current one.
namespace driver {

// The code of that kind of equipment; `variant` is its place in the series.
int PieceCode(game::Detail_Type kind, game::ItemGrade grade, int variant = 0);
// Puts a piece with exactly this record into the bag, unworn and whatever the capacity.
game::Item& GivePiece(const game::ItemRecord& record);
inline game::Item& GivePiece(game::Detail_Type kind, game::ItemGrade grade, int variant = 0) {
  return GivePiece({.itemCode = PieceCode(kind, grade, variant)});
}
// The path of the tile that shows the piece while the bag is open on its panel.
std::string TileOf(const game::Item& piece);

}  // namespace driver
