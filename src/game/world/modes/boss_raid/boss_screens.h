#pragma once

#include <map>

#include "game/combat/enemies/enemy_slot.h"
#include "game/inventory/count_keypad.h"
#include "game/inventory/etc_item_slot.h"
#include "game/shell/hub.h"
#include "game/world/modes/boss_raid/boss_manager.h"
#include "game/world/modes/lobby.h"
#include "game/world/modes/sweep.h"
#include "platform/ui/list.h"

namespace game {

// One boss of the lobby's list. modes/BossRaid.qml shows it.
class BossListBase : public ui::Button {
 public:
  BossListBase(ui::Widget& parent, std::string name);

  void Set(int code);
  void LevelLimitRefresh();
  void Select();

  int bossCode = 0;
  ui::Text t_Name{*this, "t_Name"}, t_SubName{*this, "t_SubName"};
  ui::Image icon{*this, "icon"};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  ui::Panel levelLimit{*this, "levelLimit", ui::kHidden};
  ui::Text t_LevelLimit{levelLimit, "t_LevelLimit"};
};

// A button that picks a difficulty; the lobby's settings give their values.
class DifficultyButton : public ui::Button {
 public:
  DifficultyButton(ui::Widget& parent, std::string name, int difficulty, std::string slug);

  const int difficulty;
  const std::string slug;
  ui::Text label{*this, "label"};
  ui::Panel mark{*this, "mark", ui::kHidden};
};

// The dais behind the lobby, with one figure for each boss, made when it is first shown. It goes off with the
// lobby's window, however that closes.
class BossStage : public engine::Component {
 public:
  BossStage(ui::Viewport& viewport, const ui::Widget& window);

  void Open();
  void Close();
  void View(int bossCode);

 private:
  void OnFrame() override;

  ui::Viewport& viewport_;
  const ui::Widget& window_;
  engine::Object& root_;
  // The figures made so far, by boss code.
  std::map<int, engine::Object*> views_;
};

// The daily count of a limited boss: "4 / 5".
class DailyLine : public ui::Panel {
 public:
  using Panel::Panel;

  void Show(int left, int cap);

  ui::Text t_Count{*this, "t_Count"};
};

// The five rewards of a boss.
class BossRewards : public ui::Panel {
 public:
  explicit BossRewards(ui::Widget& parent) : Panel(parent, "rewards") {}

  EtcItemSlot& operator[](int k) const { return slots[k - 1]; }
  ui::List<EtcItemSlot> slots{*this, "slot", 5};
};

struct BossManager::Screens {
  explicit Screens(BossManager& manager);

  BossManager& manager;
  Lobby panel;
  TicketLabel tickets{panel, "tickets", EtcItems::보스초대장};
  TicketLabel sweepScrolls{panel, "sweepScrolls", EtcItems::보스소탕권};
  ui::Button introSkipButton{panel, "introSkip", [this] { manager.IntroSkip(); }};
  ui::Panel introSkipCheck{introSkipButton, "mark", ui::kHidden};
  ui::List<BossListBase> bossList{panel, "bosses"};
  ui::Viewport bossView{panel, "view"};
  BossStage& stage;

  ui::Panel detail{panel, "detail"};
  ui::Text t_Name{detail, "t_Name"}, t_Descript{detail, "t_Descript"};
  ui::Text t_Recommend_CP{detail, "t_Recommend_CP"}, t_My_CP{detail, "t_My_CP"};
  EnemySlot enemySlot{detail, "enemy"};
  ui::List<DifficultyButton> difficulties{detail, "difficulties"};
  BossRewards rewards{detail};
  DailyLine luciferCountGO{detail, "daily"};
  ui::Button enter{detail, "enter", [this] { manager.EnterDungeon(); }};
  ui::Button sweepButton{detail, "sweep", [this] { manager.SweepButton(); }};
  ui::Button sweepLockButton{detail, "sweepLocked", [this] { manager.SweepButton(); }, ui::kHidden};

  PopupController_Blur clearPopup{Windows(), "bossClear", "modes/BossClear.qml"};
  ui::Text t_ClearTitle{clearPopup, "t_ClearTitle"};
  BossRewards clearRewards{clearPopup};
  DailyLine clearLuciferCount{clearPopup, "daily"};
  ui::Panel clearBottomBar{clearPopup, "bottomBar"};
  ui::Text t_AutoStart{clearBottomBar, "t_AutoStart"};
  ui::Button leave{clearBottomBar, "leave", [this] { manager.LeaveDungeon(false); }};
  ui::Button again{clearBottomBar, "again", [this] { manager.Restart(); }};
  // Only a sweep's result has it; in a run the bar's two controls are the ways on.
  ui::Button clearClose{clearPopup, "ok", [this] { manager.CloseSweepResult(); }, ui::kHidden};

  PopupController_Blur sweepKeypad{Windows(), "bossSweep", "modes/BossSweep.qml"};
  CountKeypad keypad{sweepKeypad, "keypad"};
  ui::Text t_SweepInvitations{sweepKeypad, "t_SweepInvitations"},
      t_SweepScrolls{sweepKeypad, "t_SweepScrolls"};
  ui::Text t_HeldInvitations{sweepKeypad, "t_HeldInvitations"}, t_HeldScrolls{sweepKeypad, "t_HeldScrolls"};
  ui::Button sweepOk{sweepKeypad, "ok", [this] { manager.SweepKeypadOK(); }};
  ui::Button sweepClose{sweepKeypad, "close", [this] { manager.SweepKeypadClose(); }};
  SweepProgress sweepProgress{"bossSweepProgress"};

  // The boss's entrance, over the close-up.
  ui::Panel intro{Overlays(), "bossIntro", "modes/BossIntro.qml", ui::kHidden};
  ui::Text t_IntroName{intro, "t_Name"}, t_IntroSubName{intro, "t_SubName"};

  void OpenClearPopup(bool inRun);
  void CloseClearPopup();
  void ShowDifficulty(int difficulty);
};

}  // namespace game
