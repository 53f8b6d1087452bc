#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/inventory/item_record.h"
#include "game/save/kept_entries.h"

namespace ui {
class Text;
}

// What the bag and the safe box do alike.
namespace game {

class Item;

// The pieces of a list of the player's own, each with its row. `kept` takes, as they stand, the records that
// do not read, which go to the play log the first time, and those whose piece the tables lack.
std::vector<std::unique_ptr<Item>> ReadSavedPieces(std::string_view list, KeptEntries& kept);
// Writes the pieces, and after them the records kept as they stand.
std::string WritePieces(const std::vector<Item*>& pieces, const KeptEntries& kept);
// "12/30", in red when there is no room for one more.
void ShowFill(ui::Text& text, int held, int capacity);
// The highest grade first.
void SortByGrade(std::vector<Item*>& items);
// Takes the diamonds for more slots, or says that there are too few.
bool PayForRoom(int diamonds);

}  // namespace game
