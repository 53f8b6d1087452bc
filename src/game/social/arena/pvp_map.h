#pragma once

#include <functional>
#include <initializer_list>
#include <string>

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

// The scene of one such fight: the player's chosen character against a rival's copy, both driven by the game,
// after a countdown, for at most a hundred seconds. What tells the arena's match from the guild league's
// fight comes from the manager that runs it, through the hooks below.
class FightMap : public ModeRun {
 public:
  static constexpr int kSeconds = 100;

  void Set() override;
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

 protected:
  // The own account's slot that fights, the fight's screen, and the rival.
  virtual int Slot() = 0;
  virtual PVPActionBar& Hud() = 0;
  virtual const PVPCharacter& Rival() = 0;
  virtual PVPTeamList& Team(PVPTeam side) = 0;
  // The manager's own steps as the scene opens, before the field makes way.
  virtual void OpenFight() = 0;
  // The name shown for the scene.
  virtual std::string Title() = 0;
  virtual int HealthMultiple(int ownLevel, int enemyLevel) = 0;
  // From here on, a game that ends before the result has lost this fight.
  virtual void MarkBegun() = 0;
  // The clock ran out.
  virtual void TimeOut(bool victory) = 0;
  // The lobby as the player goes back to it.
  virtual void RefreshLobby() = 0;
  // The fighters have gone: the manager closes the fight.
  virtual void CloseFight() = 0;

 private:
  engine::Routine CountDown();
  engine::Routine TimeCount();

  engine::RoutineHandle countDown_;
};

// The ways a fight ends, for the manager that holds it (null when none runs).
// Asks whether to give up, unless the result is decided already.
void AskToLeave(FightMap* fight, std::function<void()> giveUp);
// Given up: the fighters and the clock stop.
void StopFight(FightMap* fight, const PVPTeamList& red, const PVPTeamList& blue);
// Decides the result once, and drops the leave question: false when it was decided before. A fight decided
// during its start countdown never begins.
bool Settle(FightMap* fight);

}  // namespace duel

// One arena match, the in-map object of "PVPRoom".
class PVPMap : public duel::FightMap {
 public:
  PVPMap();

  void Exit() override;

 protected:
  int Slot() override;
  PVPActionBar& Hud() override;
  const PVPCharacter& Rival() override;
  PVPTeamList& Team(PVPTeam side) override;
  void OpenFight() override;
  std::string Title() override;
  int HealthMultiple(int ownLevel, int enemyLevel) override;
  void MarkBegun() override;
  void TimeOut(bool victory) override;
  void RefreshLobby() override;
  void CloseFight() override;
};

}  // namespace game
