#pragma once

#include "game/characters/totals/totals.h"

namespace game {

// The current character's totals with these stat points, from every source as its manager holds it now. A
// saved line whose code lies outside its table adds nothing.
Totals SumAbilities(const StatPoints& status);

}  // namespace game
