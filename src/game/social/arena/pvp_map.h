#pragma once

#include "game/world/modes/dungeon_manager.h"

namespace game {

// The in-map object of an arena match.
// UNBUILT: only what the fighters use.
class PVPMap : public ModeRun {
 public:
  void Exit() override {}
  void PlayerDied() override {}

  // Stops the match timer, when it runs.
  void StopTimeCount() {}

  // Damage taken in this match by the player's fighter, and by the opponent.
  double playerDamage = 0;
  double enemyDamage = 0;
};

}  // namespace game
