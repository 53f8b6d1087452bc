/*
 * Shows one daily mission and pays its reward. The row works on the table's record, which has to
 * outlive it. A press on the reward goes through `DailyMissionManager::Claim`, the same way as
 * claiming all, and that calls back into `RewardProvide`.
 */
#include "game/progression/daily_missions/daily_mission.h"

#include "game/characters/level/level_system.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/save/data_manager.h"
#include "game/tables/progress/daily_mission_db.h"
#include "platform/storage/storage.h"

namespace game {

DailyMission::DailyMission(ui::Widget& parent, std::string name, DailyMissionData& data)
    : GoalRow(parent, std::move(name)), data(data) {
  rewardButton.onClick = [this] { DailyMissionManager::instance().Claim({this}); };
  notYetButton.onClick = [&data] { DailyMissionManager::instance().Hyperlink(data.type); };
}

// The level isn't checked here; `Claim` asks `Opened` as well.
bool DailyMission::Claimable() const { return data.value >= data.condition && !data.provideReward; }

bool DailyMission::Opened() const { return LevelSystem::instance().level >= data.limitLevel; }

void DailyMission::Refresh() {
  t_Title.text = data.name;
  reward.Set(data.reward.type, data.reward.count);
  if (data.provideReward) return ShowCleared();
  ShowProgress(data.value, data.condition);
}

void DailyMission::RewardProvide() {
  // Marked as paid before anything else, so that `Claimable` turns false and the redraw below
  // shows the row as cleared.
  data.provideReward = true;
  InventoryManager::instance().EtcItem_Incerease(data.reward.type, data.reward.count, true);
  // The stored 1 lasts until the next day's reset writes 0.
  storage::Save(DataManager::instance().playrecordSaveFile, data.rewardSaveKey, 1);
  Refresh();
}

}  // namespace game
