#pragma once

#include <initializer_list>

#include "game/social/arena/pvp_team.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/engine/routine.h"

namespace engine {
class MapScene;
}
namespace ui {
class Panel;
class Text;
}  // namespace ui

namespace game {

class PVPActionBar;
class PVPController;
struct PVPCharacter;

// The health multiple of both fighters of a match: a fifth of their levels together, in single precision.
int PVPHealthMultiple(int ownLevel, int enemyLevel);
// Who wins a match that runs out of time. At equal health the player wins by having taken at least as much
// damage as the opponent.
bool PVPTimeOutVictory(float redRatio, float blueRatio, double playerDamage, double enemyDamage);

// What the arena's match and the guild league's fight have in common.
namespace duel {

// The field makes way for the fight's screen, and comes back after it.
void SwitchScreen(bool fight);
// The player's character of `slot`, standing still, red, with its model, skills and names on the `hud`.
PVPController& SpawnOwn(engine::Object& scene, int slot, int healthMultiple, PVPActionBar& hud);
// The opponent's copy, the same way, blue.
PVPController& SpawnRival(engine::Object& scene, const PVPCharacter& rival, int healthMultiple,
                          PVPActionBar& hud);
// Puts the fighter on `point`, facing `other`.
void Place(PVPController& fighter, engine::Vec3 point, engine::Vec3 other);
// The start countdown in `box`: 5 to 1, then "FIGHT!", and the box is hidden again.
engine::Routine CountDown(ui::Panel* box, ui::Text* text);
// The fight's clock from 100 down to 0, a second each; it ends one second after the 0.
engine::Routine Clock(ui::Text* clock);
void Release(std::initializer_list<engine::Handle<PVPController>> fighters, bool released);
void DestroyFighters(PVPTeamList& red, PVPTeamList& blue);

}  // namespace duel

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

  engine::RoutineHandle countDown_;
};

}  // namespace game
