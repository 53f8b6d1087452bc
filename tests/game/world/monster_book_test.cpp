/*
 * Drives the monster book through its window and then reads what the save kept. Kills are written
 * into the shared EnemyDB or counted with KillCount_Incerease, and the window opened from the menu
 * shows them as entries, shares, alerts and rewards. Enemy 10 is the first entry of themes/1 and
 * enemy 0 the first of themes/0, so the paths depend on the order of the tables.
 */
#include "game/tables/progress/achivement_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/map_db.h"
#include "game/world/monster_book/monster_book_manager.h"
#include "support/story_test.h"

namespace game {
namespace {

using MonsterBook = support::StoryTest;

TEST_F(MonsterBook, TheLastKillOffersARewardThatIsPaidOnce) {
  // One short of the 20,000 kills, so the first count below reaches the goal and the second
  // arrives when it is already reached.
  EnemyDB::instance().enemys[10].kill_Count = 19999;
  EnemyDB::instance().KillCount_Incerease(10);
  EnemyDB::instance().KillCount_Incerease(10);
  const std::int64_t diamonds = Held(EtcItems::다이아);

  OpenFromMenu("monsterBook");
  EXPECT_TRUE(game.Visible("monsterBook/themes/1/alert"));
  game.Tap("monsterBook/themes/1");
  // One completed enemy moves the bar by a tenth, and it counts before its reward is claimed.
  EXPECT_EQ(game.Text("monsterBook/t_ThemeBar"), "10.00%");
  game.Tap("monsterBook/enemies/0/reward");
  EXPECT_FALSE(game.Visible("monsterBook/themes/1/alert"));
  EXPECT_FALSE(game.Get("mainMenu/entries/monsterBook/alert").active());

  CrashAndReturn();
  EXPECT_EQ(Held(EtcItems::다이아), diamonds + 100);
  EXPECT_THAT(EnemyDB::instance().bookCompleteList, testing::ElementsAre(&EnemyDB::instance().enemys[10]));
  EXPECT_FALSE(storage::KeyExists(data().monsterbookSaveFile, "kill_count10"));
  EXPECT_EQ(AchivementDB::instance().Achivements[Code(AchivementCategorie::로부르마물조사)].value, 1);
}

TEST_F(MonsterBook, AThemeListsEachEnemyOnceAndMayHaveNone) {
  MapDB& table = MapDB::instance();
  table.maps[2].enmeys.push_back(0);
  for (Map* map : table.mapThemes[1].maps) map->enmeys.clear();

  OpenFromMenu("monsterBook");
  EXPECT_EQ(game.Get("monsterBook/enemies").children().size(), 10);
  EnemyDB::instance().KillCount_Incerease(0);
  EXPECT_EQ(game.Text("monsterBook/enemies/0/t_KillCount"), "1 / 20,000");
  game.Tap("monsterBook/themes/1");
  // With its maps emptied the theme has nothing to divide by, and the share must still read zero.
  EXPECT_EQ(game.Text("monsterBook/t_ThemeBar"), "0.00%");
  // Counted while the other theme is shown, so the way back has to read the current count.
  EnemyDB::instance().KillCount_Incerease(0);
  game.Tap("monsterBook/themes/0");
  EXPECT_EQ(game.Text("monsterBook/enemies/0/t_KillCount"), "2 / 20,000");
}

TEST_F(MonsterBook, ItClosesByItsButtonAndTheBackKeyAndATapOnTheShownTabKeepsItsEntries) {
  for (const bool backKey : {false, true}) {
    OpenFromMenu("monsterBook");
    game.Tap("monsterBook/themes/1");
    // The address tells whether the entries were rebuilt: a tap on the open tab must refresh this
    // same slot.
    MonsterBookSlot* first = &game.Get<MonsterBookSlot>("monsterBook/enemies/0");
    first->enemy_Info.kill_Count = Enemy::kResearchKills;
    game.Tap("monsterBook/themes/1");
    EXPECT_EQ(&game.Get<MonsterBookSlot>("monsterBook/enemies/0"), first);
    EXPECT_EQ(game.Text("monsterBook/enemies/0/t_KillCount"), "20,000 / 20,000");
    EXPECT_TRUE(game.Visible("monsterBook/enemies/0/reward"));
    first->enemy_Info.kill_Count = 0;

    backKey ? game.Back() : game.Tap("monsterBook/close");
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible("monsterBook"));
    EXPECT_EQ(BackStack::Count(), 0);
  }
}

TEST_F(MonsterBook, AClaimableRewardIsStillFlaggedAfterARestart) {
  EnemyDB::instance().enemys[10].kill_Count = Enemy::kResearchKills - 1;
  // The last kill goes through the counting method, since the restart brings back only what was
  // saved.
  EnemyDB::instance().KillCount_Incerease(10);
  game.Restart();
  game.EnterMainScene();
  EXPECT_EQ(EnemyDB::instance().enemys[10].kill_Count, Enemy::kResearchKills);
  EXPECT_TRUE(game.Get("mainMenu/entries/monsterBook/alert").active());
  OpenFromMenu("monsterBook");
  EXPECT_TRUE(game.Visible("monsterBook/themes/1/alert"));
  EXPECT_FALSE(game.Visible("monsterBook/themes/0/alert"));
}

}  // namespace
}  // namespace game
