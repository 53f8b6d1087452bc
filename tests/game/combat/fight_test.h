#pragma once

#include <deque>

#include "game/combat/companion/soldier_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/skills/skill.h"
#include "game/tables/world/enemy.h"
#include "game/world/modes/farming_field/farming_field_info.h"
#include "support/game_test.h"

namespace game {

// A mode that only notes what it is told.
class NotedRun : public ModeRun, public FarmingYields {
 public:
  void Exit() override {}
  void KillCount(bool boss) override { kills.push_back(boss); }
  void PlayerFell() override { fell = true; }
  void PlayerDied() override { ended = true; }
  void DamageCount(double amount) override { damage += amount; }
  std::int64_t FloorExp() const override { return 7; }
  void AddExp(std::int64_t amount) override { exp += amount; }
  bool TakeRespawn(const EnemyController& /*enemy*/) override { return respawns-- > 0; }

  std::vector<bool> kills;
  bool fell = false, ended = false;
  double damage = 0;
  std::int64_t exp = 0;
  int respawns = 0;
};

// A player with 100 attack and 1000 health and mana, alone on open ground of the first field. No chance comes
// true unless the test says so.
class FightTest : public support::GameTest {
 protected:
  using enum Item_Ability_Type;

  void SetUp() override { Enter(PlayerClass::전사); }
  void Enter(PlayerClass playerClass);

  static PlayerController& player() { return PlayerController::instance(); }
  static Ability& ability() { return player().ability; }
  static SoldierController& soldier() { return SoldierManager::instance().soldier; }
  static Spawner& spawner() { return Spawner::instance(); }
  static engine::Vec3 PositionOf(const engine::Component& actor) { return actor.object().position(); }

  // Sets a total, and fills the bars.
  static void SetTotal(Item_Ability_Type kind, std::int64_t value, Ability& fighter = ability());
  static float& Buff(SkillAbility kind);
  void FixPerMille(int roll);
  // A harmless enemy that stands still, so far from the player.
  EnemyController& AddEnemy(engine::Vec3 offset, double health = 1e6, bool boss = false);
  // What one plain hit takes.
  static double Hit(EnemyController& enemy, Ability& attacker = ability(), float percent = 0);
  static void Kill(EnemyController& enemy);
  NotedRun& EnterMode(DungeonType type);
  // A level 30 character in slot 1 joins, with the totals of one that has never been played.
  void AddCompanion(PlayerClass playerClass = PlayerClass::전사);
  static std::string LastNumber();

  std::deque<Enemy> rows;
};

}  // namespace game
