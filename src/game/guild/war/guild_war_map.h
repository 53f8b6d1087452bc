#pragma once

#include <cstdint>

#include "game/world/modes/dungeon_run.h"

namespace game {

// A run of the guild war: the party against a crowd of the war's enemies for three minutes. Every kill scores
// the stage, and the dead come back. The lobby settles the run at the time-out, at the character's death or
// when the player gives up; the result's button leaves.
class GuildWarMap : public DungeonRun {
 public:
  GuildWarMap();

  // The run of the guild war that goes on now: none once its leave has begun.
  static GuildWarMap* Running();

  void Set() override;
  void ProgressStart();
  void Spawn();
  void ScoreCount();
  void ProgressStop();
  void ShadowSetting() const;

  void KillCount(bool /*boss*/) override { ScoreCount(); }
  void Exit() override;
  void PlayerFell() override { ProgressStop(); }
  void PlayerDied() override;

  // Ends the fight once: the clock, the party, the enemies and an open exit question. False when the run has
  // been settled already.
  bool Settle();
  bool settled() const { return settled_; }

  int maxSpawnCount = 0;
  int currentStage = 1;
  int timeCount = 0;
  std::int32_t score = 0;
  bool death = false;
  engine::RoutineHandle progress;

 private:
  void OnLeave() override;
  engine::Routine Progress();

  bool shadowProjector = false;
  bool settled_ = false;
};

}  // namespace game
