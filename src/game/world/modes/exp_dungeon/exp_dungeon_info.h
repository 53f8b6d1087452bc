#pragma once

#include "game/tables/world/floor_dbs.h"
#include "game/world/modes/dungeon_run.h"

namespace game {

// A run of the EXP dungeon: a minute against training dummies that come back, each kill paid at once; then
// the same floor again while entries last.
class ExpDungeon_Info : public DungeonRun {
 public:
  static constexpr float kRunSeconds = 60;

  ExpDungeon_Info();

  void Set() override;
  std::int64_t FloorExp() const override { return floor_.exp; }
  void AddExp(std::int64_t exp) override;
  // Starts the repeat, unless one is under way.
  bool NextFloorStart();

  const int maxSpawnCount;
  // Paid in this run.
  std::int64_t addExp = 0;

 private:
  void OnLeave() override;
  void ResetTotal();
  void Spawn();
  engine::Routine ProgressStart();
  engine::Routine ClearDungeon();
  engine::Routine ReTry();

  // The floor entered. A repeat runs it again.
  ExpDungeonDB::ExpDungeon& floor_;
  engine::RoutineHandle progress, reTry;
};

}  // namespace game
