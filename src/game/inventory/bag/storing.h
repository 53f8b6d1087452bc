#pragma once

#include <vector>

namespace ui {
class Text;
}

// What the bag and the safe box do alike.
namespace game {

class Item;

// "12/30", in red when there is no room for one more.
void ShowFill(ui::Text& text, int held, int capacity);
// The highest grade first.
void SortByGrade(std::vector<Item*>& items);
// Takes the diamonds for more slots, or says that there are too few.
bool PayForRoom(int diamonds);

}  // namespace game
