#pragma once

#include <algorithm>
#include <vector>

#include "game/world/modes/dungeon_run.h"

namespace json {
class Value;
}

namespace game {

// The row of a table of floors that fights in `wave` of `floor`: later waves come from the floors above, as
// far as there are any, and the last row stands in for those beyond it.
template <class Row>
Row& RowOfWave(std::vector<Row>& table, int floor, int wave) {
  return table.at(std::min<std::size_t>(floor + wave, table.size() - 1));
}

// A fight of several waves, each at its own spawn points, and then a giant at the character's starting place.
class WaveRun : public DungeonRun {
 public:
  void KillCount(bool isBoss) override;
  std::optional<ModeObjective> Objective() const override;

  // Enemies a wave, and waves a floor.
  const int maxSpawnCount, maxStage;
  int currentStage = 0;
  int killCount = 0;
  // The waves are done.
  bool boss = false;
  engine::Handle<EnemyController> currentBoss;

 protected:
  // `settings` holds "maxSpawnCount" and "maxStage".
  WaveRun(const json::Value& settings, std::string exitName, std::string exitQuestion,
          std::string bossWarning);

  virtual Enemy& EnemyOfWave(int wave) = 0;
  virtual Enemy& BossOfFloor() = 0;
  virtual void OnCleared() = 0;

  void BeginWaves();

 private:
  void Spawn();
  engine::Routine BossSpawn();

  std::string bossWarning_;
  engine::RoutineHandle bossSpawn;
};

}  // namespace game
