/*
 * Lays out the widgets of the Sky Tower's lobby and clear pop-up and binds them to their names in
 * the QML. Members are built in the order of declaration, so a widget must stay below the panel or
 * pop-up that it takes as parent. The buttons reach the manager through the reference in tower,
 * and the manager owns the whole structure.
 */
#pragma once

#include "game/combat/enemies/enemy_slot.h"
#include "game/inventory/etc_item_slot.h"
#include "game/shell/widgets/banner.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "game/tables/world/floor_dbs.h"
#include "game/world/modes/lobby.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"

namespace game {

// What a floor pays. modes/TowerRewards.qml shows it.
class FloorRewards : public ui::Panel {
 public:
  explicit FloorRewards(ui::Widget& parent) : Panel(parent, "rewards") {}

  void Set(const LimitTowerDB::LimitTower& floor);

  EtcItemSlot reward_1{*this, "reward_1"}, reward_2{*this, "reward_2"};
  ui::Text t_Gold{*this, "t_Gold"}, t_SkillPoint{*this, "t_SkillPoint"};
};

// One row of the tower's picture.
class Floor_UI : public ui::Panel {
 public:
  using Panel::Panel;

  void Set(const LimitTowerDB::LimitTower& floor, bool current);

  ui::Text t_Floor{*this, "t_Floor"}, t_Difficulty{*this, "t_Difficulty"};
  FloorRewards rewards{*this};
  ui::Panel mark{*this, "mark"};
};

struct LimitTowerManager::Screens {
  // With the current floor between them these make 3 + 1 + 2 = 6 rows.
  static constexpr int kFloorsAbove = 3, kFloorsBelow = 2;

  explicit Screens(LimitTowerManager& tower);
  void ShowFloors(int current);

  LimitTowerManager& tower;
  Lobby panel;
  TicketLabel tickets{panel, "tickets", EtcItems::비상의탑초대장};
  ModeBoard board{panel, DungeonRankingType::천공의탑};
  // From the top down.
  ui::List<Floor_UI> floors{panel, "floors", kFloorsAbove + 1 + kFloorsBelow};

  ui::Panel detailGO{panel, "detail"};
  ui::Text t_Title{detailGO, "t_Title"};
  ui::Text t_Recommend_CP{detailGO, "t_Recommend_CP"}, t_My_CP{detailGO, "t_My_CP"};
  EnemySlot enemy_1{detailGO, "enemy"}, boss{detailGO, "boss"};
  FloorRewards rewards{detailGO};
  ui::Button enter{detailGO, "enter", [this] { tower.EnterDungeon(); }};
  // Hidden at first; ShowFloors shows it in place of the details when no floor is left.
  ui::Panel maxGO{panel, "top", ui::kHidden};

  PopupAnimation ClearPopup;
  ui::Text t_ClearTitle{ClearPopup, "t_ClearTitle"};
  FloorRewards clearRewards{ClearPopup};
  ui::Text t_AutoStart{ClearPopup, "t_AutoStart"};
  ui::Text t_TicketCount{ClearPopup, "t_TicketCount"};
  ui::Button next{ClearPopup, "next", [this] { tower.NextFloorStart(); }};
  // Has no initialiser here because the constructor builds it, as it does panel and ClearPopup.
  ui::Button leave;
};

}  // namespace game
