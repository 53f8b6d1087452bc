#pragma once

#include <vector>

#include "game/inventory/item_record.h"

namespace ui {
class Text;
}

// What the bag and the safe box do alike.
namespace game {

class Item;

// The sound records. The next save drops the others, so they go to the play log, for support.
std::vector<ItemRecord> ReadSavedPieces(std::string_view list, std::string_view logTitle);
// "12/30", in red when there is no room for one more.
void ShowFill(ui::Text& text, int held, int capacity);
// The highest grade first.
void SortByGrade(std::vector<Item*>& items);
// Takes the diamonds for more slots, or says that there are too few.
bool PayForRoom(int diamonds);

}  // namespace game
