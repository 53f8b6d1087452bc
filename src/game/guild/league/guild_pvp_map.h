#pragma once

#include "game/world/modes/dungeon_manager.h"

namespace game {

class PVPController;

// One guild league fight, the in-map object of "GuildPVPRoom": the player's chosen character against the copy
// of another guild's member, both driven by the game, after a countdown, for at most a hundred seconds.
class GuildPVPMap : public ModeRun {
 public:
  static constexpr int kSeconds = 100;

  GuildPVPMap();

  void Set() override;
  void Exit() override;
  void PlayerDied() override {}
  void OnLeave() override;

  void EnemySpawn(int healthMultiple);
  // Stops the fight timer, when it runs.
  void StopTimeCount();
  // A result during the start countdown: the fighters are never released, and its box goes.
  void StopCountDown();
  // Leaves for the field, once.
  void LeaveDungeon();

  engine::Vec3 playerSpawnPoint, enemySpawnPoint;
  engine::Handle<PVPController> player, enemy;
  // Damage taken in this fight by the player's fighter, and by the opponent.
  double playerDamage = 0;
  double enemyDamage = 0;
  // The result has been decided.
  bool end = false;
  engine::RoutineHandle _TimeCount;

 private:
  engine::Routine CountDown();
  engine::Routine TimeCount();

  engine::RoutineHandle countDown_;
};

}  // namespace game
