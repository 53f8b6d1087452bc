#pragma once

#include "game/world/modes/wave_run.h"

namespace game {

// A climb of the Sky Tower: floor after floor on one map, each against the clock.
class LimitTower_Info : public WaveRun {
 public:
  LimitTower_Info();

  void Set() override;
  // Tells whether the floor starts. If not, the run ends.
  bool NextFloorStart();

 private:
  void OnLeave() override;
  Enemy& EnemyOfWave(int wave) override;
  Enemy& BossOfFloor() override;
  void OnCleared() override;

  void BeginFloor();
  engine::Routine RaceTheClock();
  engine::Routine ClearFloor();
  engine::Routine GoUp();

  engine::RoutineHandle progress, autoStart;
};

}  // namespace game
