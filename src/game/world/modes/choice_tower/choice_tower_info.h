#pragma once

#include "game/world/modes/dungeon_run.h"
#include "platform/engine/camera.h"

namespace game {

// A climb of the Tower of Trials: floor after floor on one map, each of a few stages of returning enemies
// and, every fifth floor, a boss; each floor against its own clock.
class ChoiceTower_Info : public DungeonRun {
 public:
  static constexpr float kSecondsPerFloor = 180;

  ChoiceTower_Info();

  void Set() override;
  void KillCount(bool isBoss) override;
  bool TakeRespawn(const EnemyController& enemy) override;
  std::optional<ModeObjective> Objective() const override;

  // From a clear until the next floor has begun: kills do not count and the exit does nothing.
  bool switching() const { return screenSwitching; }
  void AddTokenRefresh();
  // The names of the floor.
  void Refresh();
  // Applies the player's shadow preference again, when the tower's scene casts shadows.
  void ShadowSetting() const;

  // Enemies at a stage's start; kills that end it, which are also all the enemies that it has; stages a
  // floor.
  const int maxSpawnCount, nextStageCondition, maxStage;
  int spawnCount = 0;
  int currentStage = 0;
  int killCount = 0;
  // Pieces gained in this run.
  int limitlessTokenCount = 0;
  bool boss = false;
  engine::Handle<EnemyController> currentBoss;

 private:
  void OnLeave() override;
  int floor() const;
  void BeginFloor();
  void Spawn();
  engine::Routine BossSpawn();
  engine::Routine RaceTheClock();
  engine::Routine ClearFloor();

  const engine::Color skyboxColor;
  const bool shadowProjector;
  engine::Camera::Clear fieldClear_{};
  engine::Color fieldColor_;
  // The enemies of the stage being fought. One of an earlier stage that falls late does not return.
  std::vector<engine::Handle<EnemyController>> stageEnemies_;
  engine::RoutineHandle progress, bossSpawn;
};

}  // namespace game
