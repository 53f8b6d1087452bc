/*
 * Holds the widgets of the lobby under three roots: the lobby window, the record shown during a
 * run, and the clear pop-up. Their buttons only call the manager, which fills the texts. Members
 * are built in the order of declaration, so a root must stay above the children that take it as
 * their parent.
 */
#pragma once

#include "game/combat/enemies/enemy_slot.h"
#include "game/shell/widgets/banner.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_floor.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"
#include "game/world/modes/lobby.h"
#include "platform/ui/list.h"

namespace game {

struct ExpDungeonManager::Screens {
  explicit Screens(ExpDungeonManager& manager);

  ExpDungeonManager& manager;
  Lobby panel;
  ui::List<ExpDungeonFloor> floors{panel, "floors"};
  // Empty until a floor accepts the selection, so it needs a check before use; ShownFloor() falls
  // back to 0.
  engine::Handle<ExpDungeonFloor> currentFloor;

  ui::Panel detail{panel, "detail"};
  ui::Text t_Title{detail, "t_Title"};
  ui::Text t_Recommend_CP{detail, "t_Recommend_CP"}, t_My_CP{detail, "t_My_CP"};
  EnemySlot enemy{detail, "enemy"};
  ui::Text t_RemainingCount{detail, "t_RemainingCount"};
  ui::Button enter{detail, "enter", [this] { manager.EnterDungeon(); }};
  ui::Panel enterTutorial{enter, "pointer", ui::kHidden};

  // Beside the run's clock.
  ui::Panel recordPopup;
  ui::Text t_AddExp{recordPopup, "t_AddExp"};

  PopupAnimation ClearPopup;
  ui::Text t_ClearTitle{ClearPopup, "t_ClearTitle"};
  ui::Text c_Exp{ClearPopup, "c_Exp"};
  ui::Text C_RemainingCount{ClearPopup, "C_RemainingCount"};
  ui::Text t_AutoStart{ClearPopup, "t_AutoStart"};
  ui::Button next{ClearPopup, "next", [this] { manager.NextFloorStart(); }};
  // Keeps the entries that are left for later.
  ui::Button leave{ClearPopup, "leave", [] { ExpDungeonManager::LeaveDungeon(false); }};
};

}  // namespace game
