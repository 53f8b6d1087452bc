/*
 * Builds the tower's windows and ties their buttons to ChoiceTowerManager, which keeps the floors
 * and the rules. Members are built in order of declaration, so each window has to stand above the
 * controls that take it as their parent. The callbacks reach the manager through a reference,
 * which stays valid because the manager owns this struct.
 */
#pragma once

#include "game/combat/enemies/enemy_slot.h"
#include "game/inventory/count_keypad.h"
#include "game/inventory/etc_item_slot.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "game/world/modes/choice_tower/choice_tower_manager.h"
#include "game/world/modes/lobby.h"
#include "game/world/modes/sweep.h"

namespace game {

// The windows of the Tower of Trials: the lobby with its board, the sweep's keypad, progress and result, and
// the panel of a run.
struct ChoiceTowerManager::Screens {
  // Runs inside the manager's constructor, so it may store callbacks but not call methods that use
  // the windows.
  explicit Screens(ChoiceTowerManager& tower);

  ChoiceTowerManager& tower;

  // modes/Trials.qml
  Lobby panel;
  ui::Image limitlessImage{panel, "limitlessImage"};
  ui::Text t_LimitlessToken{panel, "t_LimitlessToken"};
  ModeBoard board{panel, DungeonRankingType::선택의탑};
  ui::Text t_MaxFloor{panel, "t_MaxFloor"};
  ui::Panel detailGO{panel, "detail"};
  ui::Text t_Title{detailGO, "t_Title"};
  ui::Text t_Recommend_CP{detailGO, "t_Recommend_CP"}, t_My_CP{detailGO, "t_My_CP"};
  EnemySlot enemy{detailGO, "enemy"}, boss{detailGO, "boss"};
  EtcItemSlot reward{detailGO, "reward"};
  ui::Button enter{detailGO, "enter", [this] { tower.EnterDungeon(); }};
  // Sits under the details, so it disappears with them once no floor is left.
  ui::Button sweep{detailGO, "sweep", [this] { tower.SweepButton(); }};
  ui::Panel maxGO{panel, "top", ui::kHidden};

  // modes/TrialsSweep.qml
  PopupController_Blur sweepKeypad;
  // Reports a change of the count, so that price and target floor follow it.
  CountKeypad keypad{sweepKeypad, "keypad", [this] { tower.countSliderChange(); }};
  ui::Text t_ConsomeDiamond{sweepKeypad, "t_ConsomeDiamond"};
  ui::Text t_SweepFloors{sweepKeypad, "t_SweepFloors"};
  ui::Button sweepOk{sweepKeypad, "ok", [this] { tower.SweepKeypadOK(); }};
  ui::Button sweepClose{sweepKeypad, "close", [this] { tower.SweepKeypadClose(); }};

  SweepProgress sweepProgress{"trialsSweepProgress", SweepProgress::Percent::Truncated};

  // modes/TrialsSweepResult.qml
  PopupController_Blur ClearPopup;
  ui::Text t_ClearTitle{ClearPopup, "t_ClearTitle"};
  EtcItemSlot c_Reward_1{ClearPopup, "c_Reward_1"};
  ui::Button clearOk{ClearPopup, "ok", [this] { tower.CloseClearPopup(); }};

  // modes/TrialsRun.qml
  ui::Panel runPanel;
  ui::Image runImage{runPanel, "image"};
  // The run reaches this through the manager's accessor, as Screens is private there.
  ui::Text t_AddLimitlessToken{runPanel, "t_AddLimitlessToken"};
};

}  // namespace game
