#pragma once

#include "game/combat/enemies/enemy_slot.h"
#include "game/shell/widgets/popup.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "game/world/modes/illusion/illusion_manager.h"
#include "game/world/modes/lobby.h"
#include "game/world/modes/sweep.h"

namespace game {

struct IllusionManager::Screens {
  explicit Screens(IllusionManager& illusion);

  IllusionManager& illusion;

  // The lobby: the leaderboard, the boss, the keys and the two ways in.
  Lobby panel;
  TicketLabel tickets{panel, "tickets", EtcItems::그림자전장열쇠};
  ModeBoard board{panel, DungeonRankingType::허상의결계};
  EnemySlot boss{panel.popup, "boss"};
  ui::Text t_TicketCount{panel.popup, "t_TicketCount"};
  ui::Button autoButton{panel.popup, "auto", [this] { illusion.AutoDungeon(); }};
  ui::Button enter{panel.popup, "enter", [this] { illusion.EnterDungeon(); }};

  // During a run, where the quests usually are.
  ui::Panel scoreBoard;
  ui::Text t_MonsterName{scoreBoard, "t_MonsterName"};
  ui::Text t_Time{scoreBoard, "t_Time"};
  ui::Text t_Score{scoreBoard, "t_Score"};

  // The result of a run or of an automatic run. Its one control is the only way back from a run.
  PopupController_Blur clearPopup;
  ui::Text t_ClearTitle{clearPopup, "t_ClearTitle"};
  ui::Text t_ClearTime{clearPopup, "t_ClearTime"};
  ui::Text t_ClearScore{clearPopup, "t_ClearScore"};
  ui::Text t_RewardGold{clearPopup, "t_RewardGold"};
  ui::Button leave{clearPopup, "leave", [this] { illusion.LeaveResult(); }};
  ui::Text leaveLabel{leave, "label"};

  SweepProgress autoPopup{"illusionAuto"};
};

}  // namespace game
