#pragma once

#include <memory>

#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace ui {
class Text;
}

namespace game {

// The lobby of the weekly dungeon: the ladder of stages, which goes back to the first every Monday, the
// entry, and the rewards of a cleared stage.
class SubDungeonManager : public engine::Manager<SubDungeonManager> {
 public:
  SubDungeonManager();
  ~SubDungeonManager() override;

  // With motion, and the weekly reset.
  void Open();
  // Without either.
  void DirectOpen();
  void Close();
  void DirectClose();
  void Refresh();
  void TicketRefresh();
  void AlertRefresh();

  // The weekly reset: the first opening sets its day, and an opening on or after it brings the stages back.
  // `today` is the server's date, which the opening reads once.
  void InitTimeSave(text::DateTime today);
  void TimeCheck(text::DateTime today);

  void EnterDungeon();
  // The exit button in the dungeon asks first; its OK is `ExitOK`. Neither does anything outside the dungeon.
  void Exit();
  void ExitOK();
  // Closes the clear pop-up, and ends the run.
  void LeaveDungeon(bool death);
  // Pays the current stage, and moves on to the next.
  void RewardProvide();
  // Spends an invitation on the next stage, or leaves. Once a clear.
  void NextFloorStart();
  void CloseClearPopup();
  bool HasStage(int stage) const;

  // The stage to play next, and one above the best ever cleared.
  int currentStage = 1;
  int maxStage = 1;
  // The next reset, a Monday at 00:00 in Korea. "Never" until the lobby first opens.
  text::DateTime initTime;
  ui::Text& t_AutoStart() const;

 private:
  struct Screens;

  void OnCreated() override;
  void OnFirstFrame() override { AlertRefresh(); }

  const std::unique_ptr<Screens> screens_;
};

}  // namespace game
