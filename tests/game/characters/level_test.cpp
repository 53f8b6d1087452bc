/*
 * Covers experience, level-ups and the gates that depend on level. Most tests replace the
 * experience table with a small one, feed kills through OnEnemyKilled and compare level, total
 * experience and the percentage on the hud. The later ones build gates and a tab by hand and open
 * their conditions one after another.
 */
#include "game/characters/stats/status_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/widgets/tap_menu.h"
#include "game/tables/progress/achivement_db.h"
#include "server/local/local_service.h"
#include "support/growth_test.h"

namespace game {
namespace {

class Level : public support::GrowthTest {
 protected:
  const std::string& Percent() { return game.Text("hud/experience/t_exp"); }
};

TEST_F(Level, OneGrantPaysForEveryLevelItCrosses) {
  // Level n starts at entry n - 1, so 700 lies in level 4, which runs from 600 to 1000; 100 of 400
  // gives 25%.
  ExpDB::instance().expList = {0, 100, 300, 600, 1000, 2000};
  // Points are indexed by the level reached: levels 2, 3 and 4 pay 1 + 10 + 100 = 111. The
  // different powers of ten would reveal a skipped or repeated level.
  ExpDB::instance().skillPoints = {0, 1000, 1, 10, 100, 1000};
  Levels().OnEnemyKilled(700);
  EXPECT_EQ(game.Text("hud/status/level/t_level"), "4");
  EXPECT_EQ(Percent(), "25.0000%");
  EXPECT_TRUE(game.Visible("alerts/levelUp"));
  EXPECT_EQ(StatusManager::instance().statPoint, 3);
  EXPECT_EQ(Held(Goods::SkillPoint), 111);
  EXPECT_EQ(Data().totalLevel, 4);
  EXPECT_EQ(storage::Load(Data().characterSaveFile, "Level", 0), 4);
  EXPECT_EQ(AchivementDB::instance().Achivements[Code(AchivementCategorie::레벨300)].value, 4);
  // The log is kept by the server, so it is read only after the replies are in; it holds one entry
  // per level crossed.
  game.WaitForReplies();
  const auto log = game.server().Operate().PlayLog();
  EXPECT_EQ(std::ranges::count(log, "캐릭터 레벨업", &server::PlayLogEntry::title), 3);

  // The level stops at the cap, where grants are ignored.
  Levels().OnEnemyKilled(1'000'000);
  Levels().OnEnemyKilled(5);
  // The grant that reaches the cap is kept whole, 700 + 1,000,000, while the 5 after it are
  // dropped.
  EXPECT_EQ(std::pair(Levels().level, Levels().exp), std::pair(5, 1'000'700L));
  EXPECT_EQ(Percent(), "0.0000%");
}

TEST_F(Level, AnEmptyTableGrantsNothing) {
  ExpDB::instance().expList.clear();
  Levels().OnEnemyKilled(1000);
  Levels().DecreaseExp(0.1f);
  EXPECT_EQ(std::pair(Levels().level, Levels().exp), std::pair(1, 0L));
  EXPECT_EQ(Percent(), "0.0000%");
}

TEST_F(Level, ThePenaltyNeverTakesALevel) {
  ExpDB::instance().expList = {0, 1000, 2000, 3000};
  // Level 2 spans 1000 to 2000, so a tenth is 100. From 1050 that would give 950 and is held at
  // 1000; from 1500 it gives 1400.
  for (const auto& [before, after] : {std::pair{1050, 1000}, {1500, 1400}}) {
    // Grants only the difference, because the second round starts from the 1000 left by the first.
    Levels().OnEnemyKilled(before - Levels().exp);
    Levels().DecreaseExp(0.1f);
    EXPECT_EQ(std::pair(Levels().level, Levels().exp), std::pair(2, std::int64_t{after}));
  }
}

TEST_F(Level, ExperienceLostInACrashComesBackAsTheStartOfTheLevel) {
  ReachLevel(7);
  game.Step();
  game.Crash();
  game.EnterMainScene();
  EXPECT_EQ(std::pair(Levels().level, Levels().exp), std::pair(7, StartOf(7)));
  EXPECT_EQ(Percent(), "0.0000%");
}

TEST_F(Level, GatesLightUpAsTheyOpenButAQuestGateAlwaysRefuses) {
  ui::Panel byLevel{MainScreen(), "a"}, byFamily{MainScreen(), "b"}, byQuest{MainScreen(), "c"};
  LevelLimitItem level{byLevel, LimitLevelType::레벨, 3};
  LevelLimitItem family{byFamily, LimitLevelType::가문레벨, 13};
  LevelLimitItem quest{byQuest, LimitLevelType::퀘스트, 2};
  EXPECT_THAT((std::vector{byLevel.alpha, byFamily.alpha, byQuest.alpha}), testing::Each(0.3f));
  EXPECT_FALSE(level.Admits());
  EXPECT_EQ(LastToast(), Localize("Boss_27", 3));

  // Both fields are set before the level-up, so all three conditions hold when the panels are
  // compared again.
  Data().totalLevel += 10;
  QuestManager::instance().currentMainQuest = 2;
  ReachLevel(3);
  EXPECT_THAT((std::vector{byLevel.alpha, byFamily.alpha, byQuest.alpha}), testing::Each(1.f));
  EXPECT_TRUE(level.Admits() && family.Admits());
  // The quest panel is bright by now, yet its gate still refuses; brightness and admission are
  // separate answers.
  EXPECT_FALSE(quest.Admits());
}

TEST_F(Level, ATabReportsOnlyItsFirstClosedGate) {
  TapMenuGroup tabs{Overlays(), "tabs"};
  TapMenu tab{tabs, "tab", nullptr};
  tab.rankingCheckTime = true;
  tab.levelLimit = 2;
  tab.familyLevelLimit = 9;
  tab.classGradeLimit = 3;
  tab.title = "장비 레벨 업";
  // A refusal must show the expected toast and leave the tab unselected.
  const auto expectRefusal = [&](const std::string& toast) {
    game.Tap("tabs/tab");
    EXPECT_EQ(LastToast(), toast);
    EXPECT_FALSE(tab.mark.active());
  };
  // All conditions start closed and open one at a time, so each toast shows which is asked next:
  // ranking hours, level, family level, class grade, then the title. Reaching a limit exactly is
  // enough, as with level 2 for a limit of 2.
  game.SkipClock(15.5 * 3600);
  expectRefusal(Localize("PVP_1"));
  game.SkipClock(2 * 3600);
  expectRefusal(Localize("Boss_27", 2));
  ReachLevel(2);
  expectRefusal(Localize("Guild_10", 9));
  Data().totalLevel = 9;
  expectRefusal(Localize("Skill_156"));
  PlayerController::instance().classGrade = 3;
  expectRefusal(Localize("Appearance_0"));
  tab.title.clear();
  game.Tap("tabs/tab");
  EXPECT_TRUE(tab.mark.active());
}

}  // namespace
}  // namespace game
