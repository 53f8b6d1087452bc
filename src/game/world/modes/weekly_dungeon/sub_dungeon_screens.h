/*
 * Gathers the widgets of a dungeon lobby and its clear popup into one struct nested in
 * `SubDungeonManager`. Button presses go straight back to the manager through the `lobby`
 * reference, so the widgets themselves decide nothing. The same rewards panel serves twice, once
 * for the stage on view and once in the popup after a clear. Members are built in the order they
 * are declared, so each parent panel must stand above the widgets that name it.
 */
#pragma once

#include "game/combat/enemies/enemy_slot.h"
#include "game/inventory/etc_item_slot.h"
#include "game/inventory/reward_resource.h"
#include "game/shell/widgets/banner.h"
#include "game/tables/world/floor_dbs.h"
#include "game/world/modes/lobby.h"
#include "game/world/modes/weekly_dungeon/sub_dungeon_manager.h"

namespace game {

// What a stage pays: two misc items, gold and experience. modes/WeeklyRewards.qml shows it.
class StageRewards : public ui::Panel {
 public:
  explicit StageRewards(ui::Widget& parent) : Panel(parent, "rewards") {}

  void Set(const DungeonDB::Dungeon& stage);

  EtcItemSlot reward_1{*this, "reward_1"}, reward_2{*this, "reward_2"};
  Reward_Resource gold{*this, "gold"}, exp{*this, "exp"};
};

// A holding shown in the lobby's top bar, by the kit's GameCost.
class TokenHolding : public ui::Panel {
 public:
  TokenHolding(ui::Widget& parent, std::string name, EtcItems item);

  const EtcItems item;
  ui::Image image{*this, "image"};
  ui::Text value{*this, "value"};
};

struct SubDungeonManager::Screens {
  explicit Screens(SubDungeonManager& lobby);
  void ShowStage(int stage);

  SubDungeonManager& lobby;
  Lobby panel;
  TicketLabel tickets{panel, "tickets", EtcItems::던전초대장};
  TokenHolding blackToken{panel, "blackToken", EtcItems::블랙큐브조각};
  // Another name for the text inside `blackToken`, not a widget of its own; it must stay below
  // `blackToken`, which it binds to.
  ui::Text& t_BlackToken = blackToken.value;

  ui::Panel detailGO{panel, "detail"};
  ui::Text t_Title{detailGO, "t_Title"};
  ui::Text t_Recommend_CP{detailGO, "t_Recommend_CP"}, t_My_CP{detailGO, "t_My_CP"};
  EnemySlot enemy_1{detailGO, "enemy"}, boss{detailGO, "boss"};
  StageRewards rewards{detailGO};
  ui::Button enter{detailGO, "enter", [this] { lobby.EnterDungeon(); }};
  ui::Panel maxGO{panel, "top", ui::kHidden};

  PopupAnimation ClearPopup;
  ui::Text t_ClearTitle{ClearPopup, "t_ClearTitle"};
  StageRewards clearRewards{ClearPopup};
  ui::Text t_AutoStart{ClearPopup, "t_AutoStart"};
  ui::Text t_TicketCount{ClearPopup, "t_TicketCount"};
  ui::Button next{ClearPopup, "next", [this] { lobby.NextFloorStart(); }};
  ui::Button leave;
};

}  // namespace game
