#include "driver/skills.h"
#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/costumes/costume_manager.h"
#include "game/characters/level/level_system.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/skills/skill_manager.h"
#include "game/inventory/item_details.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/progress/level_dbs.h"
#include "game/tables/skills/skill_db.h"
#include "support/late_game_test.h"

namespace game {
namespace {

using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;
using UpdateJourney = support::LateGameTest;

std::vector<std::string> Written(const std::vector<ItemRecord>& records) {
  std::vector<std::string> lines;
  for (const ItemRecord& record : records) lines.push_back(WriteItemRecord(record));
  return lines;
}

// A character far into the game plays a while on sheets that lack the last rows of each table, and finds all
// it had once they are whole again.
TEST_F(UpdateJourney, WhatTheSheetsNoLongerKnowIsKeptUntilTheyKnowItAgain) {
  SaveAll();
  const Files before = SavedFiles();
  const int level = LevelSystem::instance().level;
  ASSERT_EQ(level, std::ssize(ExpDB::instance().expList) - 1);
  const std::int64_t power = CombatPowerManager::instance().combatPower;

  StartOnCutSheets();
  // What the tables still know counts, what they lack counts for nothing.
  EXPECT_LT(CombatPowerManager::instance().combatPower, power);
  EXPECT_GT(CombatPowerManager::instance().combatPower, 0);
  // The worn weapon's property is among the rows cut: it shows none, and its details open.
  Item& weapon = *WornIn(ItemPart::무기);
  EXPECT_EQ(weapon.property, 0);
  ItemDetails::instance().Open_Detail(weapon);
  EXPECT_TRUE(ItemDetails::instance().IsOpen());
  ItemDetails::instance().Close_Detail();
  game.Wait(5);
  DropASword(ItemGrade::C);
  bag().Sort();
  bag().Rune_Incerease(0, 1, true);
  // Granting one that is owned already saves them all.
  CostumeManager& costumes = CostumeManager::instance();
  costumes.Grant(*costumes.costumeLibrary.at(CostumeDB::instance().costumes_info.front().slug));
  // The daily missions and an achievement of the last rows: what would count for them counts for nothing.
  DailyMissionManager& daily = DailyMissionManager::instance();
  for (const DailyMissionType type : {DailyMissionType::보스토벌, DailyMissionType::무료상점이용}) {
    EXPECT_NO_THROW(daily.DailyMissionCount(type)) << NameOf(type);
  }
  EXPECT_NO_THROW(AchivementManager::instance().AchivementCount(AchivementCategorie::경험치던전클리어, 1));

  StartOnFullSheets();
  SaveAll();
  const Files after = SavedFiles();
  EXPECT_THAT(Records(Saved("InventoryData")), IsSupersetOf(Written(bagged)));
  EXPECT_THAT(Records(Saved("InventoryData")), IsSupersetOf(Written(worn)));
  EXPECT_THAT(Records(Saved("EquipItemData")), UnorderedElementsAreArray(Written(worn)));
  EXPECT_THAT(Records(storage::Load(data().familySaveFile, "SafeBoxData", "")),
              UnorderedElementsAreArray(Written(safeBoxed)));
  EXPECT_EQ(bag().items.size(), bagged.size() + worn.size() + 1);
  EXPECT_EQ(CombatPowerManager::instance().combatPower, power);
  EXPECT_EQ(LevelSystem::instance().level, level);
  EXPECT_EQ(bag().GetRuneCount(lastRune), 3);
  EXPECT_EQ(bag().GetRuneCount(0), 6);
  const std::vector<Costume_info>& wardrobe = CostumeDB::instance().costumes_info;
  EXPECT_TRUE(wardrobe.back().have);
  EXPECT_TRUE(wardrobe.back().equip);
  EXPECT_TRUE(wardrobe.front().have);
  EXPECT_EQ(ArtifactManager::instance().artifacts.back().level, 2);
  ExpectKept(before, after,
             {{data().itemSaveFile, "Rune_0"},
              {data().inventorySaveFile, "InventoryData"},
              {data().inventorySaveFile, "EquipItemData"},
              {data().familySaveFile, "SafeBoxData"}});
}

// What the player changes on the cut sheets is saved beside the entries of the same lists that they lack.
TEST_F(UpdateJourney, ListsChangedOnCutSheetsKeepTheEntriesThatTheSheetsLack) {
  SaveAll();
  const Files before = SavedFiles();
  const std::string skillFile = data().skillSaveFile;
  const std::string shortcuts = storage::Load<std::string>(skillFile, "SkillShortcuts");
  EXPECT_EQ(shortcuts, std::to_string(lastSkill) + "/4/X/X/X");

  StartOnCutSheets();
  EXPECT_EQ(SkillManager::instance().shortcutsSkills[0], nullptr);
  driver::GiveSkill(5, 1);
  game.Tap("hud/top/skills/open");
  game.Tap(driver::SkillTab(5));
  game.Tap(driver::SkillEntry(5));
  game.Tap("skills/details/register");
  game.Tap("skills/picker/slots/2");
  game.Back();
  EXPECT_EQ(storage::Load<std::string>(skillFile, "SkillShortcuts"), std::to_string(lastSkill) + "/4/5/X/X");

  StartOnFullSheets();
  const SkillManager& skills = SkillManager::instance();
  EXPECT_EQ(skills.shortcutsSkills[0], skills.all_SkillList.at(lastSkill));
  EXPECT_EQ(skills.shortcutsSkills[2], skills.all_SkillList.at(5));
  ExpectKept(before, SavedFiles(),
             {{data().characterSaveFile, "CombatPower"},
              {skillFile, "SkillShortcuts"},
              {skillFile, SkillTable::Of(PlayerController::instance().playerClass).skill_info[5].saveKey},
              {data().inventorySaveFile, "InventoryData"},
              {data().inventorySaveFile, "EquipItemData"},
              {data().familySaveFile, "SafeBoxData"}});
}

}  // namespace
}  // namespace game
