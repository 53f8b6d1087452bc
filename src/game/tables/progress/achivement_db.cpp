/*
 * Loads the achievements with their goals and rewards, and joins to each the character's saved
 * counter and claimed level. The point total is saved apart from the rows and is loaded first.
 */
#include "game/tables/progress/achivement_db.h"

#include "game/save/data_manager.h"
#include "game/tables/csv_reader.h"
#include "game/tables/reward_cell.h"
#include "game/tables/table_setting.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// Collects goals from "조건_1" on and stops at the first that rounds to 0, so columns after it are
// not read. Halves round to even: 2.5 becomes 2, and 0.5 becomes 0 and ends the list.
void ReadTiers(Achivement& achivement, const SheetRow& row) {
  for (int tier = 1; tier <= Achivement::kMaxTiers; ++tier) {
    const double goal = engine::RoundHalfToEven(row.Number("조건_" + std::to_string(tier)));
    if (goal == 0) return;
    achivement.conditions.push_back(engine::Saturate<std::int64_t>(goal));
  }
}

}  // namespace

AchivementDB::AchivementDB() : achivementDB(TableSetting("AchivementDB", "achivementDB")) {}

void AchivementDB::OnCreated() {
  const std::string& file = DataManager::instance().achivementSaveFile;
  achivementPoint = storage::Load<std::int64_t>(file, "AchivementPoint", 0);
  LoadTable(achivementDB, Achivements, [&file](Achivement& achivement, const SheetRow& row) {
    achivement.id = row.index();
    achivement.name = row.Localized("업적 이름");
    achivement.descript = row.Localized("업적 설명");
    achivement.type = row.Enum<AchivementType>("타입");
    achivement.reward = ReadRewardCell(row, "보상 아이템");
    achivement.diamondCount = row.Int("보상 다이아");
    ReadTiers(achivement, row);
    achivement.valueSaveKey = row.Text("값 세이브 키");
    achivement.levelSaveKey = row.Text("레벨 세이브 키");
    // Here the key is only a marker, so nothing is loaded and the value stays 0 until other code
    // supplies it.
    if (achivement.valueSaveKey != Achivement::kLevelKey) {
      achivement.value = storage::Load<std::int64_t>(file, achivement.valueSaveKey, 0);
    }
    achivement.level = storage::Load(file, achivement.levelSaveKey, 0);
  });
}

}  // namespace game
