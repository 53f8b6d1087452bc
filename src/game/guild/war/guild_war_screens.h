#pragma once

#include "game/guild/war/guild_war_manager.h"
#include "game/guild/war/guild_war_rows.h"
#include "game/inventory/count_keypad.h"
#include "game/shell/widgets/popup.h"
#include "game/shell/widgets/tap_menu.h"
#include "platform/ui/list.h"

namespace game {

// The war's windows: the lobby with its board (a tab of the guild window), the stage picker, the run's panel
// and the result.
struct GuildWarManager::Screens {
  explicit Screens(GuildWarManager& war);

  GuildWarManager& war;

  // The lobby, the guild window's war tab.
  ui::Panel popup;
  ui::Text t_Stage{popup, "t_Stage"};
  ui::Text t_Recommend_CP{popup, "t_Recommend_CP"}, t_My_CP{popup, "t_My_CP"};
  ui::Text t_Count{popup, "t_Count"};
  ui::Button stageButton{popup, "stage", [this] { war.StageChange(); }};
  ui::Button enter{popup, "enter", [this] { war.EnterDungeon(false); }};
  ui::Button practice{popup, "practice", [this] { war.EnterDungeon(true); }};

  // The board: the own guild's place, and two pages, the top guilds and the members' shares.
  ui::Text t_Rank{popup, "t_Rank"}, t_Score{popup, "t_Score"};
  TapMenuGroup tabs{popup, "tabs"};
  ui::Panel topPage{popup, "topPage"};
  ui::List<GuildWarRanking> rankingList{topPage, "rows"};
  ui::Panel statesPage{popup, "statesPage"};
  ui::List<GuildWarListBase> stateList{statesPage, "rows"};
  TapMenu topTab{tabs, "top", &topPage, [this] { war.GetRanking(); }};
  TapMenu statesTab{tabs, "states", &statesPage, [this] { war.GetStates(); }};

  PopupController_Blur stageChangePopup;
  CountKeypad keypad{stageChangePopup, "keypad", [this] { war.countSliderChange(); }};
  ui::Text t_ChangeRecom_CP{stageChangePopup, "t_ChangeRecom_CP"};
  ui::Text t_ChangeMy_CP{stageChangePopup, "t_ChangeMy_CP"};
  ui::Button stageOk{stageChangePopup, "ok", [this] { war.StageChangeOK(); }};
  ui::Button stageCancel{stageChangePopup, "close", [this] { war.StageChangeCancel(); }};

  // On the main screen while a run lasts.
  ui::Panel recordPopup;
  ui::Text t_TimeCount{recordPopup, "t_TimeCount"};
  ui::Text t_ScoreRecord{recordPopup, "t_ScoreRecord"};

  PopupController_Blur ClearPopup;
  ui::Text t_ClearTitle{ClearPopup, "t_ClearTitle"};
  ui::Text t_ClearTime{ClearPopup, "t_ClearTime"};
  ui::Text t_ClearScore{ClearPopup, "t_ClearScore"};
  ui::Button leave{ClearPopup, "leave", [this] { war.LeaveDungeon(); }};
};

}  // namespace game
