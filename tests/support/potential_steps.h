#pragma once

#include <string>

#include "driver/game.h"

namespace support {

// The automatic potential reroll as a finger starts it, on the blacksmith's worked piece with the potential
// tab open: the target is `lines` lines of ability kind `kind` (0 for any) at tier `tier` or above. With
// `start` false the pop-up is left open on that target.
inline void RerollAutomatically(driver::Game& game, int kind, int tier, int lines, bool start = true) {
  game.Tap("bag/side/blacksmith/menu/pages/potential/auto");
  game.Choose("potentialAuto/option", kind);
  game.Tap("potentialAuto/grade/" + std::to_string(tier));
  game.Tap("potentialAuto/lines/" + std::to_string(lines - 1));
  if (start) game.Tap("potentialAuto/start");
}

inline void StopRerolling(driver::Game& game) { game.Tap("bag/side/blacksmith/menu/potentialRun/cancel"); }

}  // namespace support
