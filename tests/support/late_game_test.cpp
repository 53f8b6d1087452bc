#include "support/late_game_test.h"

#include <filesystem>
#include <fstream>

#include "driver/skills.h"
#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/costumes/costume.h"
#include "game/characters/costumes/costume_manager.h"
#include "game/characters/level/level_system.h"
#include "game/characters/pets/pet_manager.h"
#include "game/characters/talents/sky_force_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/safe_box/safe_box_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/save/save_paths.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/pets/pet_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/shop/event_db.h"
#include "game/tables/shop/shop_db.h"
#include "game/tables/skills/skill_db.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/floor_dbs.h"
#include "game/tables/world/map_db.h"
#include "platform/backend/asset_catalog.h"
#include "platform/content/content.h"
#include "platform/text/text.h"
#include "server/local/local_service.h"

namespace support {
namespace {

using driver::GivePiece;
using driver::PieceCode;
using game::ItemRecord;
using enum game::Detail_Type;
using enum game::ItemGrade;

// The texts and the servers are no table that saves point into; the others have one row for each member of an
// enumeration of the game's, which no update can take away.
bool KeptWhole(const std::string& name) {
  return name == "Text_DB.csv" || name == "IpList_DB.csv" || name == "Status_DB.csv" ||
         name == "EtcItem_DB.csv" || name == "StandardCP_DB.csv";
}

// Drops the last `rows` lines that hold a row; a sheet of fewer rows keeps its first one.
void CutRows(const std::filesystem::path& sheet, int rows) {
  std::ifstream in(sheet);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  in.close();
  while (!lines.empty() && text::Trim(lines.back()).empty()) lines.pop_back();
  constexpr std::size_t kHeaderAndOneRow = 2;
  for (int cut = 0; cut < rows && lines.size() > kHeaderAndOneRow; ++cut) lines.pop_back();
  std::ofstream out(sheet, std::ios::trunc);
  for (const std::string& line : lines) out << line << '\n';
}

// The saved totals follow from what is held, and change with whatever the play adds.
bool IsTotal(const std::string& file, const std::string& key) {
  return file == game::DataManager::instance().abilitySaveFile || key == "CombatPower";
}

}  // namespace

void LateGameTest::SetUp() {
  game.EnterMainScene();
  lastItemCode = static_cast<int>(game::ItemDB::instance().items_info.size()) - 1;
  lastRune = static_cast<int>(game::RuneDB::instance().runes_info.size()) - 1;
  lastPet = static_cast<int>(game::PetDB::instance().pets.size()) - 1;
  lastCostume = static_cast<int>(game::CostumeDB::instance().costumes_info.size()) - 1;

  // At the last level of the table, which the cut sheets lack.
  game::LevelSystem::instance().OnEnemyKilled(std::numeric_limits<std::int64_t>::max());

  // Worn: a weapon worked at every tab, with a rune of the last row; a ring of the last row of the table.
  const int lastRuneCell = lastRune + ItemRecord::kFirstRune;
  worn = {{.itemCode = PieceCode(검, S),
           .level = 20,
           .exp = 5000,
           .property = 3,
           .reinforce = 12,
           .magicGrant = 4,
           .isLock = true,
           .rune = {lastRuneCell, ItemRecord::kFirstRune, ItemRecord::kOpenCell, ItemRecord::kLockedCell},
           .potencialOption = {{1, 2}, {6, 1}, {13, 0}},
           .appearance = 2},
          {.itemCode = lastItemCode, .level = 3, .reinforce = 5, .potencialOption = {{2, 1}}}};
  // In the bag: pieces of the last rows, one with runes of the last row in two cells.
  bagged = {{.itemCode = lastItemCode - 1,
             .reinforce = 9,
             .rune = {lastRuneCell, lastRuneCell, ItemRecord::kOpenCell, ItemRecord::kLockedCell},
             .potencialOption = {{4, 2}, {5, 2}}},
            {.itemCode = PieceCode(활, A), .level = 7, .potencialOption = {{3, 1}}},
            {.itemCode = PieceCode(반지, SS), .property = 1, .reinforce = 20}};
  for (const ItemRecord& record : worn) Wear(GivePiece(record));
  for (const ItemRecord& record : bagged) GivePiece(record);
  for (ItemRecord& record : worn) record.equip_status = true;

  // Nothing moves pieces into the safe box yet: it is filled as its save holds it, below.
  safeBoxed = {{.itemCode = lastItemCode, .reinforce = 2, .potencialOption = {{7, 1}}},
               {.itemCode = PieceCode(단검, SS), .level = 11, .rune = {lastRuneCell, 0, 0, 0}}};

  bag().Rune_Incerease(lastRune, 3, true);
  bag().Rune_Incerease(0, 5, true);
  game::PetManager::instance().PetAddWithList({{lastPet, 2}, {0, 1}});

  game::CostumeManager& costumes = game::CostumeManager::instance();
  const std::vector<game::Costume_info>& wardrobe = game::CostumeDB::instance().costumes_info;
  game::Costume& newest = *costumes.costumeLibrary.at(wardrobe.back().slug);
  costumes.Grant(*costumes.costumeLibrary.at(wardrobe.front().slug));
  costumes.Grant(newest);
  costumes.SelectCostume(newest);
  costumes.Equip();

  game::ArtifactManager& artifacts = game::ArtifactManager::instance();
  game::Artifact& relic = artifacts.artifacts.back();
  relic.amount = 3;
  game.app().random().Fix(0, 1001, 0);
  artifacts.LevelUp(relic);
  artifacts.LevelUp(relic);
  game.app().random().ClearScript();

  GiveProgress();

  SaveAll();
  // The safe box reads its save as the scene starts.
  game::ItemRecordWriter box;
  for (const ItemRecord& record : safeBoxed) box.Add(record);
  storage::Save(data().familySaveFile, "SafeBoxData", box.Finish());
  game.EnterMainScene();
}

void LateGameTest::GiveProgress() {
  using game::FrequentDataManager;
  const game::DataManager& saves = data();

  // The last skill of the class that a shortcut can hold, on the first one; a known one on the second.
  const std::vector<game::Skill>& skills =
      game::SkillTable::Of(game::PlayerController::instance().playerClass).skill_info;
  lastSkill = static_cast<int>(skills.size()) - 1;
  while (skills[lastSkill].property == game::SkillProperty::패시브) --lastSkill;
  driver::GiveSkill(lastSkill, 3, 1);
  driver::GiveSkill(4, 2, 2);

  // At the last main quest, and at the top of the first theme's growth.
  FrequentDataManager::Save("currentMainQuest",
                            static_cast<int>(game::MainQuestDB::instance().mainQuestList.size()) - 1,
                            FrequentDataManager::frequentSaveFile());
  game::mapTheme& theme = game::MapDB::instance().mapThemes.front();
  theme.level = static_cast<int>(theme.fog_info.size()) - 1;
  theme.exp = theme.fog_info.back().condition_Exp;
  game::MapDB::instance().FOGLevelSave(0);

  // Every floor of the sky tower climbed, the last ones beyond the cut sheet; its stones spent on the first
  // talent as far as it goes, the rest held. The repair of the talents finds them in balance on both sheets.
  const auto floors = static_cast<int>(game::LimitTowerDB::instance().limitTowers.size());
  storage::Save(saves.playrecordSaveFile, "LimitTowerFloor", floors);
  const game::SkyForceBase& talent = game::SkyForceManager::instance().skyForces.front();
  const int spent = std::min(floors - 1, talent.maxLevel);
  storage::Save(saves.characterSubSaveFile, talent.saveKey, spent);
  game::GoodsManager& wallet = game::GoodsManager::instance();
  wallet.Goods_Decrease(game::Goods::SkyStone, wallet.GetGoods(game::Goods::SkyStone), true);
  wallet.Goods_Increase(game::Goods::SkyStone, floors - 1 - spent, true);

  // Counts of the last rows.
  const game::Achivement& achievement = game::AchivementDB::instance().Achivements.back();
  FrequentDataManager::AchivementSave(achievement.valueSaveKey, std::int64_t{77});
  FrequentDataManager::AchivementSave(achievement.levelSaveKey, 1);
  FrequentDataManager::Save("kill_count" + std::to_string(game::EnemyDB::instance().enemys.back().id), 40,
                            FrequentDataManager::monsterBookSaveFile());
  const game::Quest& sideQuest = game::SubQuestDB::instance().subQuestList.back();
  FrequentDataManager::Save(sideQuest.saveKey, Code(game::QuestStatus::퀘스트진행중),
                            FrequentDataManager::frequentSaveFile());
  FrequentDataManager::Save(sideQuest.countSaveKey, 3, FrequentDataManager::frequentSaveFile());
  const game::DailyMissionData& mission = game::DailyMissionDB::instance().dailymissions.back();
  storage::Save(saves.playrecordSaveFile, mission.valueSaveKey, 2);
  storage::Save(saves.playrecordSaveFile, mission.rewardSaveKey, 1);
  storage::Save(saves.shopSaveFile, game::ShopDB::instance().products.back().limitSaveKey, 1);
  ASSERT_FALSE(game::EventDB::instance().events.empty());
  storage::Save(saves.familySaveFile, game::EventDB::instance().events.back().valueSaveKey, 3);
  storage::Save(saves.playrecordSaveFile, game::BossMonsterDB::instance().bossMonsters.back().clearSaveKey,
                true);
}

void LateGameTest::SaveAll() {
  bag().Inventory_Save();
  game::SafeBoxManager::instance().SafeBox_Save();
  game::FrequentDataManager::SyncAll();
}

LateGameTest::Files LateGameTest::SavedFiles() {
  Files files;
  const game::DataManager& saves = data();
  for (int file = 0; file < std::ssize(game::kSlotFileNames); ++file) {
    const std::string path = saves.SlotPath(saves.currentSlotNumber, game::SlotFile{file});
    files[path] = storage::Read(path);
  }
  files[saves.familySaveFile] = storage::Read(saves.familySaveFile);
  return files;
}

void LateGameTest::ExpectKept(const Files& before, const Files& after,
                              const std::set<std::pair<std::string, std::string>>& changed) {
  for (const auto& [file, record] : before) {
    for (const storage::Record::Entry& entry : record.entries()) {
      if (changed.contains({file, entry.key}) || IsTotal(file, entry.key)) continue;
      const storage::Value* now = after.at(file).Find(entry.key);
      EXPECT_TRUE(now && *now == entry.value) << file << ": " << entry.key;
    }
  }
}

std::vector<std::string> LateGameTest::Records(std::string_view list) {
  if (text::Trim(list).empty()) return {};
  return text::Split(list, '/');
}

void LateGameTest::StartOnCutSheets() {
  if (!std::filesystem::exists(cutSheets_.path() + "/Item_DB.csv")) {
    std::filesystem::copy(content::PathOf("sheets"), cutSheets_.path());
    for (const auto& sheet : std::filesystem::directory_iterator(cutSheets_.path())) {
      if (!KeptWhole(sheet.path().filename().string())) CutRows(sheet.path(), kCutRows);
    }
  }
  Publish(cutSheets_.path());
  EXPECT_EQ(std::ssize(game::ItemDB::instance().items_info), lastItemCode + 1 - kCutRows);
}

void LateGameTest::StartOnFullSheets() {
  Publish(content::PathOf("sheets"));
  EXPECT_EQ(std::ssize(game::ItemDB::instance().items_info), lastItemCode + 1);
}

void LateGameTest::Publish(const std::string& folder) {
  SaveAll();
  game.server().Operate().PublishAssets(backend::AssetCatalog::SheetLabel(), folder);
  game.Restart();
  game.EnterMainScene();
}

}  // namespace support
