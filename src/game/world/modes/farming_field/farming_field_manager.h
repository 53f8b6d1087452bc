#pragma once

#include <memory>
#include <vector>

#include "game/tables/world/enemy.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace game {

// The lobby of the farming field: the stage and its line-up, the entry, the run's progress panel, the
// offline automatic mode that farms on while the game is closed, and the material x2 buff.
class FarmingFieldManager : public engine::Manager<FarmingFieldManager> {
 public:
  FarmingFieldManager();
  ~FarmingFieldManager() override;

  void Open();
  void Close();
  void DirectClose();
  void Refresh();
  void TicketRefresh();

  // The stage-change pop-up.
  void StageChange();
  void StageChangeCPRefresh(int stage);
  void countSliderChange();
  void KeyPadButtons(int code);
  void StageChangeOK();
  void StageChangeApply();
  void StageChangeCancel();
  void UpgradeHyperLink();

  void EnterDungeon();
  // The exit button; its question's OK; and the end of the run, also by death.
  void Exit();
  void ExitOK();
  void LeaveDungeon(bool death);
  void ProgressRefresh();
  void ProgressTimeRefresh();

  void TutorialOpen();
  void TutorialClose();

  // The offline automatic mode.
  void AIModeOpen();
  void AIModeCancel();
  void AIModeHyperLink();
  void AIModeOK();
  // Once a main-scene start, when the bag has loaded: pays the time away, if the mode was on.
  void AIModeReward();
  void AIModeResultOK();
  void Material2XTimeCheck();

  // For the run: its start and its end.
  void BeginRun();
  void EndRun();

  // The stage of the lobby and of a run, and the highest one reached. Each stage above it costs a ticket.
  int currentStage = 1;
  int maxStage = 1;
  // The stage's line-up, and its guardian.
  std::vector<Enemy> enemys;
  Enemy guardiaInfo;

  // Whole minutes of the current run, and what its kills have paid.
  std::int64_t progressTime = 0;
  int lowMatCount = 0, middleMatCount = 0, leafCount = 0, opalCount = 0;

  // The material x2 buff, and the day it ends.
  bool material2x = false;
  text::DateTime mat2xInitTime;

  // From this stage on, guardians appear.
  static constexpr int kGuardianStage = 2000;

 private:
  struct Screens;

  void OnCreated() override;
  void LoadMaterial2X();
  void ShowDaysLeft();
  bool StageChangeRefused(int typed) const;
  int TicketsNeeded(int typed) const;
  void ShowStageTickets(int typed);
  engine::Routine Material2XExpiry();

  const std::unique_ptr<Screens> screens_;
  engine::RoutineHandle expiry_;
};

}  // namespace game
