#pragma once

#include "sim/player.h"

namespace sim {

// The lobbies will not open in the full automatic quest mode, nor take a character in the middle of a fight:
// this switches both off and waits for the fight's end. The quests switch the mode on again later.
void MakeReady(Player& player);

}  // namespace sim
