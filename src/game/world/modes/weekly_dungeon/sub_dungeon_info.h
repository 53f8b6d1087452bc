#pragma once

#include "game/world/modes/wave_run.h"

namespace game {

// A run of the weekly dungeon: stage after stage on one map, with no time limit, for as long as the
// invitations last.
class SubDungeon_Info : public WaveRun {
 public:
  SubDungeon_Info();

  void Set() override;
  // Tells whether the next stage starts. If not, the run ends.
  bool NextFloorStart();

 private:
  void OnLeave() override;
  Enemy& EnemyOfWave(int wave) override;
  Enemy& BossOfFloor() override;
  void OnCleared() override;

  void BeginStage();
  engine::Routine ClearDungeon();
  engine::Routine _NextFloorStart();

  engine::RoutineHandle autoStart, progress;
};

}  // namespace game
