#pragma once

#include <memory>

#include "platform/device/device.h"
#include "platform/engine/object.h"
#include "platform/ui/widget.h"

namespace game {

// The power-save screen. After a time without input it stops drawing the world and silences it, while the
// game plays on underneath; a slide of its handle ends that.
class SaveModeManager : public engine::Manager<SaveModeManager> {
  struct Screen;
  const std::unique_ptr<Screen> screen_;

 public:
  // For `TimeSet`.
  static constexpr float kNever = 99999;

  SaveModeManager();
  ~SaveModeManager() override;

  // Sets the idle time, and starts counting anew.
  void TimeSet(float seconds);
  void SaveModeOn();
  void SaveModeOff();
  // The second level shows next to nothing, until the screen is touched.
  void SaveModeLevel2();
  void SaveModeLevel2Off();

  bool on = false;
  bool level2_on = false;
  // Shown by the quest tracker while it plays the quests by itself.
  ui::Panel& MainQuestAuto;

  // Each owner enters its panel here when it is made. These stay in sight, on the first level; they must have
  // a layout of their own.
  engine::Handle<ui::Widget> healthPotionUI, manaPotionUI, chatUI, eventUI, shopUI, itemDetailUI;
  // These are hidden while the screen is up; those that it hid are shown when it is left.
  engine::Handle<ui::Widget> mainUIleftBar, currentMap, quest, tutorial, aiModeButton, guideQuest, itemSpawn;

 private:
  void OnFrame() override;
  // Leaving the scene behind the screen must not leave the window drawing slowly.
  void OnDestroyed() override { device::display().drowsy = false; }
  void RestartCountdown();
  engine::Routine CountDown();
  void BorrowLiveParts();
  void HideParts();
  void Sleep();
  void Wake();
  void FinishLeaving();
  void IgnoreBackKey() {}

  // The idle time, in seconds.
  float SaverTime = 5;
  // An input has restarted the countdown within the current second.
  bool counting = false;
  std::int64_t level2Frame_ = 0;
  engine::RoutineHandle countStart;
  engine::Tween open, close;
};

}  // namespace game
