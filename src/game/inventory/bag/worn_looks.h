#pragma once

#include "game/tables/enums.h"

namespace game {
class Item;
}

// What wearing does to the models of the current character.
namespace game::worn_looks {

// Wings are put on only while they are to be shown.
void PutOn(const Item& item);
// Back to the base look of that part.
void TakeOff(ItemPart part);
inline void TakeOffWings() { TakeOff(ItemPart::날개); }

}  // namespace game::worn_looks
