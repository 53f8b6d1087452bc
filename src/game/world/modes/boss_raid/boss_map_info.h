#pragma once

#include "game/world/modes/dungeon_run.h"

namespace game {

// A fight against the lobby's boss in "BossRoom": its entrance, the clear, the countdown to the next fight
// against the same boss, and that fight.
class BossMap_Info : public DungeonRun {
 public:
  BossMap_Info();

  void Set() override;
  void KillCount(bool boss) override;
  std::optional<ModeObjective> Objective() const override;
  // The lobby asks first.
  void Exit() override;
  bool MayAskToLeave() const { return !clear && !screenSwitching; }

  // The next fight, behind a black screen.
  void Restart();
  // Between a clear and the start of the next fight's change of screen.
  bool AwaitsContinuation() const { return clear && !screenSwitching && !continued_; }
  bool InIntro() const { return inIntro_; }

  engine::Handle<EnemyController> currentBoss;
  bool introSkip = false;

 private:
  void OnLeave() override;

  void StartEntrance();
  engine::Routine BossSpawn();
  void EndIntro();
  engine::Routine ClearSequence();
  void AnnounceAgain();

  engine::RoutineHandle bossSpawn, autoStart;
  bool inIntro_ = false;
  bool continued_ = false;
};

}  // namespace game
