#pragma once

#include "game/world/modes/dungeon_manager.h"

namespace game {

// The in-map object of a guild league fight.
// UNBUILT: only what the fighters use.
class GuildPVPMap : public ModeRun {
 public:
  void Exit() override {}
  void PlayerDied() override {}

  // Stops the fight timer, when it runs.
  void StopTimeCount() {}

  // Damage taken in this fight by the player's fighter, and by the opponent.
  double playerDamage = 0;
  double enemyDamage = 0;
};

}  // namespace game
