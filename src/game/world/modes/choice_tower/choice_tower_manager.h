#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/object.h"

namespace ui {
class Text;
}

namespace game {

// The lobby of the Tower of Trials: the account's floors, the entry, and the sweep back up to the best floor.
class ChoiceTowerManager : public engine::Manager<ChoiceTowerManager> {
 public:
  static constexpr int kDiamondsPerFloor = 2;
  static constexpr int kBossEvery = 5;

  ChoiceTowerManager();
  ~ChoiceTowerManager() override;

  void Open();
  // Without motion, and without asking for the leaderboard.
  void DirectOpen();
  void Close();
  void DirectClose();
  bool IsOpen() const;
  void Refresh();
  void TokenRefresh();

  void EnterDungeon();
  // The exit of a run asks first; its OK leaves.
  void Exit();
  void ExitOK();
  void LeaveDungeon(bool death);

  void SweepButton();
  void SweepKeypadOpen();
  void KeyPadButtons(int code);
  void countSliderChange();
  void SweepKeypadOK();
  void SweepKeypadClose();
  void SweepKeypadDirectClose();
  void Sweep(int count);
  void CloseClearPopup();

  // For the run: pays the cleared floor, moves on to the next and tells the board. Returns the pieces paid.
  int FloorCleared();
  // The run's panel, with the pieces gained in this run.
  void ShowRunPanel(bool shown);
  ui::Text& t_AddLimitlessToken() const;

  bool HasFloor(int floor) const;
  static bool IsBossFloor(int floor) { return floor % kBossEvery == 0; }

  // The account's next floor to play.
  int currentFloor = 1;
  // The highest next floor that the account has reached. Only clears raise it, and nothing lowers it.
  int maxFloor = 1;

 private:
  struct Screens;

  void OnCreated() override;
  bool Admits() const;
  bool MaySweep(int from, int count) const;
  void WriteSweep(int from, int count);
  void PaySweep(int from, int count, std::int64_t pieces);
  void SaveFloor();
  // The board has no entry for the account: a new season.
  void FloorReset(bool adopt);

  bool sweepWriting_ = false;
  const std::unique_ptr<Screens> screens_;
};

}  // namespace game
