#pragma once

#include "game/social/arena/pvp_team.h"
#include "game/world/modes/dungeon_manager.h"

namespace engine {
class MapScene;
}

namespace game {

class PVPController;
struct PVPCharacter;

// The health multiple of both fighters of a match: a fifth of their levels together, in single precision.
int PVPHealthMultiple(int ownLevel, int enemyLevel);
// Who wins a match that runs out of time. At equal health the player wins by having taken at least as much
// damage as the opponent.
bool PVPTimeOutVictory(float redRatio, float blueRatio, double playerDamage, double enemyDamage);

// One arena match, the in-map object of "PVPRoom": the player's chosen character against the opponent's
// copy, both driven by the game, after a countdown, for at most a hundred seconds.
class PVPMap : public ModeRun {
 public:
  static constexpr int kSeconds = 100;

  PVPMap();

  void Set() override;
  void Exit() override;
  void PlayerDied() override {}
  void OnLeave() override;

  void EnemySpawn(int healthMultiple);
  // Stops the match timer, when it runs.
  void StopTimeCount();
  // A result during the start countdown: the fighters are never released.
  void StopCountDown();
  // Leaves for the field, once.
  void LeaveDungeon();

  engine::Vec3 playerSpawnPoint, enemySpawnPoint;
  engine::Handle<PVPController> player, enemy;
  // Damage taken in this match by the player's fighter, and by the opponent.
  double playerDamage = 0;
  double enemyDamage = 0;
  // The result has been decided.
  bool end = false;
  engine::RoutineHandle _TimeCount;

 private:
  engine::Routine CountDown();
  engine::Routine TimeCount();
  void Place(PVPController& fighter, engine::Vec3 point);

  engine::RoutineHandle countDown_;
};

}  // namespace game
