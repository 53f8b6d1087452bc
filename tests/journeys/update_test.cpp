#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/level/level_system.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/progress/level_dbs.h"
#include "support/late_game_test.h"

namespace game {
namespace {

using UpdateJourney = support::LateGameTest;

// A character far into the game plays a while on sheets that lack the last rows of each table, and finds all
// it had once they are whole again.
TEST_F(UpdateJourney, WhatTheSheetsNoLongerKnowIsKeptUntilTheyKnowItAgain) {
  SaveAll();
  const Files before = SavedFiles();
  const int level = LevelSystem::instance().level;
  ASSERT_EQ(level, std::ssize(ExpDB::instance().expList) - 1);

  StartOnCutSheets();
  game.Wait(5);
  bag().Rune_Incerease(0, 1, true);

  StartOnFullSheets();
  const Files after = SavedFiles();
  EXPECT_EQ(LevelSystem::instance().level, level);
  EXPECT_EQ(bag().GetRuneCount(lastRune), 3);
  EXPECT_EQ(bag().GetRuneCount(0), 6);
  const std::vector<Costume_info>& wardrobe = CostumeDB::instance().costumes_info;
  EXPECT_TRUE(wardrobe.back().have);
  EXPECT_TRUE(wardrobe.back().equip);
  EXPECT_TRUE(wardrobe.front().have);
  EXPECT_EQ(ArtifactManager::instance().artifacts.back().level, 2);
  ExpectKept(before, after,
             {// Follows from the rest.
              {data().characterSaveFile, "CombatPower"},
              {data().itemSaveFile, "Rune_0"},
              {data().inventorySaveFile, "InventoryData"},
              {data().inventorySaveFile, "EquipItemData"},
              {data().familySaveFile, "SafeBoxData"}});
}

}  // namespace
}  // namespace game
