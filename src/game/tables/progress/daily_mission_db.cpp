/*
 * Loads the daily missions from their sheet and joins to each its saved progress. The two save
 * keys come from the row itself, so they are read before the values stored under them.
 */
#include "game/tables/progress/daily_mission_db.h"

#include "game/save/data_manager.h"
#include "game/tables/csv_reader.h"
#include "game/tables/table_setting.h"
#include "platform/storage/storage.h"

namespace game {

DailyMissionDB::DailyMissionDB() : dailyMissionDB(TableSetting("DailyMissionDB", "dailyMissionDB")) {}

void DailyMissionDB::OnCreated() {
  const std::string& file = DataManager::instance().playrecordSaveFile;
  LoadTable(dailyMissionDB, dailymissions, [&file](DailyMissionData& mission, const SheetRow& row) {
    mission.id = row.Int("ID");
    mission.name = row.Localized("이름");
    mission.limitLevel = row.Int("레벨 제한");
    mission.type = row.Enum<DailyMissionType>("미션 타입");
    mission.condition = row.Int("조건");
    // The cell is an item name and a count: 다이아_100 pays 100 of 다이아.
    const Entry reward = row.Parts("보상", '_');
    mission.reward = {reward.Enum<EtcItems>(0), reward.Int(1)};
    mission.valueSaveKey = row.Text("값 저장 키");
    mission.rewardSaveKey = row.Text("상태 저장 키");
    mission.value = storage::Load(file, mission.valueSaveKey, 0);
    // The flag is saved as an integer; a missing key gives 0, so the reward counts as not yet
    // taken.
    mission.provideReward = storage::Load(file, mission.rewardSaveKey, 0) != 0;
  });
}

}  // namespace game
