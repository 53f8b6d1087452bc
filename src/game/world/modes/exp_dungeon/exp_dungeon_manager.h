#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/object.h"
#include "platform/ui/widget.h"

namespace ui {
class Text;
}

namespace game {

class ExpDungeonFloor;

// The lobby of the EXP dungeon: its floors, the entries of the day, and the result of a run.
class ExpDungeonManager : public engine::Manager<ExpDungeonManager> {
 public:
  // Entries a day, each run and each repeat counting one; and the main quest that opens the mode.
  static constexpr int kDailyEntries = 3;
  static constexpr int kOpeningQuest = 13;

  ExpDungeonManager();
  ~ExpDungeonManager() override;

  void Open();
  // Without the count of the day, the locks, the motion or the tutorial.
  void DirectOpen();
  void Close();
  void DirectClose();
  // Selects it as it is; a floor refuses the tap itself while its level is not reached.
  void SelectFloor(ExpDungeonFloor& floor);
  void Refresh();

  // The entries of the day, after the day's reset.
  void TimeRefresh();
  // Starts a new count when the stored day is not today.
  void EnterCountInit();
  // Whether an entry is left. It does not look at the date.
  bool EnterCheck() const;
  int EntriesUsed() const;
  // Lit while an entry is left on the server's day, also when the stored count is of an earlier one.
  void AlertRefresh();

  void EnterDungeon();
  // Ends the run; `death` when the character has fallen.
  static void LeaveDungeon(bool death);
  // Shows what the run has paid. The experience was paid by each kill.
  void RewardProvide(std::int64_t addExp);
  // Runs the floor again on the next entry, or leaves when none is left. Once for each clear.
  void NextFloorStart();
  void CloseClearPopup();

  // The floor that is selected, or floor 0 when none is.
  int ShownFloor() const;
  ExpDungeonFloor* currentFloor() const;

  // The run's total, and the countdown of the clear popup.
  ui::Text& t_AddExp() const;
  ui::Text& t_AutoStart() const;
  void ShowRecord(bool shown);

  // The floor code of the last floor entered.
  int lastFloor = 0;
  // The hand that points at its entry in the main menu; and the one at the enter button.
  engine::Handle<ui::Widget> menuIconTutorial, enterTutorial;

 private:
  struct Screens;

  void OnCreated() override;
  void OnFirstFrame() override { AlertRefresh(); }
  bool Admits() const;
  bool EntryLeftToday() const;
  void SelectLastFloor();
  void CountEntry();

  const std::unique_ptr<Screens> screens_;
};

}  // namespace game
