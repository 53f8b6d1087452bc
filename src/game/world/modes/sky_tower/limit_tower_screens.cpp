/*
 * Fills the Sky Tower's widgets from the floor table: the picture of neighbouring floors, the
 * details of the current one and the rewards. ShowFloors is handed the floor to show and changes
 * no progress itself, while the callbacks set up in the constructor lead back to the manager.
 */
#include "game/world/modes/sky_tower/limit_tower_screens.h"

#include "game/combat/enemies/enemy_details.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/world/modes/dungeon_run.h"
#include "platform/content/content.h"

namespace game {
namespace {

double RecommendedPower(const LimitTowerDB::LimitTower& floor) {
  return 0.1 * EnemyDetails::GetCombatPower(floor.boss_info);
}

}  // namespace

void FloorRewards::Set(const LimitTowerDB::LimitTower& floor) {
  reward_1.Set(floor.reward_1.type, floor.reward_1.count);
  reward_2.Set(floor.reward_2.type, floor.reward_2.count);
  // A count of zero means no second reward, and its slot is hidden.
  reward_2.SetActive(floor.reward_2.count > 0);
  t_Gold.text = GameSystem::TranslateNumber(floor.gold);
  t_SkillPoint.text = GameSystem::Comma_Set(floor.skill_point);
}

void Floor_UI::Set(const LimitTowerDB::LimitTower& floor, bool current) {
  t_Floor.text = Localize("LimitTower_2", floor.floorCode);
  ShowDifficulty(t_Difficulty, RecommendedPower(floor), !current);
  rewards.Set(floor);
  mark.SetActive(current);
}

LimitTowerManager::Screens::Screens(LimitTowerManager& tower)
    : tower(tower),
      panel("skyTower", "modes/SkyTower.qml", content::Settings("sky_tower")["levelLimit"].AsInt(),
            [&tower] { tower.Open(); }),
      ClearPopup(Windows(), "skyTowerClear", "modes/SkyTowerClear.qml"),
      leave(ClearPopup, "leave", [&tower] { tower.LeaveDungeon(false); }) {
  // Reads maxFloor when called, not when the board is set up.
  board.columns = [&tower] { return backend::Params{{"SkyTowerMaxFloor", tower.maxFloor}}; };
  board.onNoEntry = [this](bool) {
    board.t_Nickname.text = DataManager::instance().familyName;
    board.t_Score.text = GameSystem::Comma_Set(this->tower.currentFloor);
  };
}

void LimitTowerManager::Screens::ShowFloors(int current) {
  const std::vector<LimitTowerDB::LimitTower>& table = LimitTowerDB::instance().limitTowers;
  // Counts down from the top row: floor 5 gives 8, 7, 6, 5, 4, 3. At floor 1 the last two rows
  // come to 0 and -1, which HasFloor refuses, so they are hidden and never index the table.
  int floor = current + kFloorsAbove;
  for (Floor_UI& row : floors) {
    row.SetActive(tower.HasFloor(floor));
    if (row.active()) row.Set(table[floor], floor == current);
    --floor;
  }

  detailGO.SetActive(tower.HasFloor(current));
  maxGO.SetActive(!detailGO.active());
  // Past the last floor there is no row to read, so this must return before the lookups below.
  if (!detailGO.active()) return;
  t_Title.text = Localize("SkyTower_18", current);
  ShowOwnPower(t_My_CP);
  ShowRecommendedPower(t_Recommend_CP, RecommendedPower(table[current]));
  rewards.Set(table[current]);
  enemy_1.Set(table[current].enemy_info, false);
  boss.Set(table[current].boss_info, true);
}

}  // namespace game
