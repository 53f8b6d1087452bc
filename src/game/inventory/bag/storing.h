#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/inventory/item_record.h"

namespace ui {
class Text;
}

// What the bag and the safe box do alike.
namespace game {

class Item;

// The pieces of a list of the player's own, each bound to its row. The records that are kept as they stand
// go to the play log once, for support.
struct SavedPieces {
  std::vector<std::unique_ptr<Item>> pieces;
  std::vector<std::string> kept;
};
SavedPieces ReadSavedPieces(std::string_view list, std::string_view logTitle);
// Writes the pieces, and after them the records kept as they stand.
std::string WritePieces(const std::vector<Item*>& pieces, const std::vector<std::string>& kept);
// "12/30", in red when there is no room for one more.
void ShowFill(ui::Text& text, int held, int capacity);
// The highest grade first.
void SortByGrade(std::vector<Item*>& items);
// Takes the diamonds for more slots, or says that there are too few.
bool PayForRoom(int diamonds);

}  // namespace game
