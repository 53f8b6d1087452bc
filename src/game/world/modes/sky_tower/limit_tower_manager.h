#pragma once

#include "platform/engine/object.h"

namespace ui {
class Text;
}

namespace game {

// The lobby of the Sky Tower: the floors, the entry, and the rewards of a cleared floor.
class LimitTowerManager : public engine::Manager<LimitTowerManager> {
 public:
  LimitTowerManager();
  ~LimitTowerManager() override;

  void Open();
  // Without motion, and without asking for the leaderboard.
  void DirectOpen();
  void Close();
  void DirectClose();
  void Refresh();
  void AlertRefresh();
  void TicketRefresh();

  void EnterDungeon();
  // The exit button in the tower asks first; its OK is `ExitOK`. Neither does anything outside the tower.
  void Exit();
  void ExitOK();
  // Closes the clear pop-up, and ends the run.
  void LeaveDungeon(bool death);
  // Pays the current floor, and moves on to the next.
  void RewardProvide();
  // Spends an invitation on the next floor, or leaves.
  void NextFloorStart();
  void CloseClearPopup();
  bool HasFloor(int floor) const;

  // The character's next floor. Each floor below it has paid one sky stone.
  int currentFloor = 1;
  // The account's best next floor.
  int maxFloor = 1;
  ui::Text& t_AutoStart() const;

 private:
  struct Screens;

  void OnCreated() override;
  void OnFirstFrame() override { AlertRefresh(); }

  const std::unique_ptr<Screens> screens_;
};

}  // namespace game
