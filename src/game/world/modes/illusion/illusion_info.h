#pragma once

#include "game/tables/world/enemy.h"
#include "game/world/modes/dungeon_run.h"

namespace game {

class EnemyController;

// What a boss of the barrier becomes at its next level: its record grows, and it strikes faster while it can.
void LevelUpIllusionBoss(Enemy& record);
float IllusionAttackSpeed(float current, int level);

// A run of the Illusion barrier: one boss that cannot die and levels up every three seconds, until the
// character falls or the time is up. Every hit's damage scores.
class Illusion_Info : public DungeonRun {
 public:
  static constexpr int kSecondsPerLevel = 3;

  Illusion_Info();

  void Set() override;
  // The lobby's question.
  void Exit() override;
  void PlayerFell() override { StopLevelUp(); }
  void PlayerDied() override { ClearDungeon(); }
  void DamageCount(double damage) override;

  void StopLevelUp();
  // The end of the run, by a fall or by the clock. It pays once.
  void ClearDungeon();
  // From the start of the end until the leave.
  bool ended() const { return clear; }

  // The boss's starting record, and the record of the one that fights, which grows.
  const Enemy& BaseMonster;
  Enemy record;
  engine::Handle<EnemyController> currentMonster;
  int monsterLevel = 1;
  bool reward = false;
  engine::RoutineHandle scoreCount;

 private:
  void OnLeave() override;
  void SpawnBoss();
  void LevelUp();
  engine::Routine Tick();
  engine::Routine EndSequence();

  engine::RoutineHandle ending_;
};

}  // namespace game
