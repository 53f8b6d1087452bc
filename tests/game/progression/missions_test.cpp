/*
 * Drives repeat quests, guide steps, achievements and daily missions through the running game and
 * checks what the player would see and hold. Tests feed counts to the manager singletons or tap
 * widgets by path, then read texts, alert dots, held items and saved keys. The achievement and
 * daily mission rows live in shared tables that the managers write and the tests read through
 * references, so a row fetched once shows later counts. Several tests pass through CrashAndReturn
 * to see which progress was stored. Windows have to be closed between cases, because many checks
 * depend on an empty back stack.
 */
#include <algorithm>

#include "game/characters/level/level_system.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/quests/guide_step.h"
#include "game/progression/quests/repeat_quest_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "platform/storage/storage.h"
#include "platform/ui/screen.h"
#include "support/story_test.h"
#include "support/window_order.h"

namespace game {
namespace {

class Missions : public support::StoryTest {
 protected:
  // Returns the live table row by reference, not a copy, so a value read after a later count is
  // the current one.
  static Achivement& Row(AchivementCategorie category) {
    return AchivementDB::instance().Achivements[Code(category)];
  }
  // The reference is mutable as well as live: the midnight test overwrites a mission's reward
  // through it.
  static DailyMissionData& Daily(DailyMissionType type) {
    return DailyMissionDB::instance().dailymissions[Code(type)];
  }
  // Reads the dot's own active flag instead of its visibility, so it can be asked before the menu
  // is opened.
  bool Lit(const std::string& entry) { return game.Get("mainMenu/entries/" + entry + "/alert").active(); }
};

TEST_F(Missions, TheRepeatCountLastsWithinAPairOfThemes) {
  RepeatQuestManager& repeat = RepeatQuestManager::instance();
  // Starting at 1 leaves the loop one kill short of conditionValue. With a condition of 100 it
  // makes 99 kills, and the kill after the move to map 6 is the hundredth, which pays only if the
  // move kept the count.
  for (int kill = 1; kill < repeat.conditionValue; ++kill) repeat.KillCount();
  driver::GoToMap(game, 6);
  repeat.KillCount();
  EXPECT_EQ(Held(EtcItems::일반큐브조각), 1);
  EXPECT_EQ(Row(AchivementCategorie::로부르반복임무).value, 1);

  // One kill is counted before the move to map 12, so the zero on the board shows that leaving the
  // pair of themes cleared it, and not merely that the last round had been paid.
  repeat.KillCount();
  driver::GoToMap(game, 12);
  EXPECT_THAT(game.Text("hud/repeat/board/t_Descript"), testing::EndsWith(" 0 / 100"));
  EXPECT_EQ(repeat.TokenReward(), "그린 토큰");
  EXPECT_EQ(Held(EtcItems::그린큐브조각), 1);
  game.Tap("hud/repeat/board");
  EXPECT_EQ(LastToast(), Localize("Quest585"));
}

TEST(GuideStepTest, TargetsFollowFromTheIndex) {
  using enum GuideQuestType;
  // The targets fit integer division of the index. For 신의힘 it is index / 10 * 100 + 50, so 12
  // gives 150. For a level it is index / 10 + 2, so 1019 gives 101 + 2 = 103. For a main quest it
  // is index / 5 + 1, so 1024 gives 204 + 1 = 205. Index 1034 asks for a level although 4 and
  // 1024, with the same last digit, ask for a main quest.
  const std::tuple<int, GuideQuestType, int> cases[] = {
      {2, 신의힘, 50},       {12, 신의힘, 150},     {4, 메인퀘스트달성, 1},      {9, 레벨달성, 2},
      {19, 레벨달성, 3},     {1019, 레벨달성, 103}, {1024, 메인퀘스트달성, 205}, {1029, 레벨달성, 104},
      {1034, 레벨달성, 105},
  };
  for (const auto& [index, type, target] : cases) {
    EXPECT_EQ(std::pair(GuideStep::At(index).type, GuideStep::At(index).target), std::pair(type, target))
        << index;
  }
}

TEST_F(Missions, TheGuideCountsOnlyItsOwnKindAndPaysWhenPressed) {
  // The first step wants kills, so this report of another kind must leave no trace, neither in the
  // kill count now nor in the gold box step that follows, which starts at 0/10.
  GuideQuestManager::instance().Report(GuideQuestType::골드상자사용, 5);
  GuideQuestManager::instance().Report(GuideQuestType::몬스터처치, 19);
  // Pressing at 19 of 20 must not pay or advance; the text after the return still shows the same
  // step and count.
  game.Tap("hud/guide/box");
  CrashAndReturn();
  EXPECT_EQ(game.Text("hud/guide/box/t_QuestContent"), "마물 20마리 처치 <color=red>(19/20)</color>");

  // 19 + 6 would be 25, and the count stops at the target of 20.
  GuideQuestManager::instance().Report(GuideQuestType::몬스터처치, 6);
  EXPECT_EQ(game.Text("hud/guide/box/t_QuestContent"), "마물 20마리 처치 <color=green>(20/20)</color>");
  game.Tap("hud/guide/box");
  CrashAndReturn();
  EXPECT_EQ(Held(EtcItems::골드상자), 10);
  EXPECT_EQ(game.Text("hud/guide/box/t_QuestContent"), "골드 상자 10개 사용 <color=red>(0/10)</color>");
  game.Tap("hud/guide/box");
  EXPECT_TRUE(bag().IsOpen());
}

TEST_F(Missions, AGuideStepNotYetMetOpensWhereItIsMetOrDoesNothing) {
  GuideQuestManager& guide = GuideQuestManager::instance();
  // Holds when the details window is up and its title is the table's name for the item, so a
  // window showing some other item fails.
  const auto misc = [this](EtcItems item) {
    return game.Visible("miscDetails") && game.Text("miscDetails/card/t_ItemName") ==
                                              EtcItemDB::instance().etcItems_info.at(Code(item)).name;
  };
  const struct {
    int step;
    std::function<bool()> opened;
  } cases[] = {
      {0, [] { return BackStack::Count() == 0; }},
      {1,
       [&] {
         return misc(EtcItems::골드상자) && bag().current_Categori == InventoryManager::SlotType::소모품;
       }},
      {2, [this] { return game.Visible("stagedGrowth"); }},
      {3, [&] { return misc(EtcItems::희귀레벨업상자); }},
      {19, [] { return BackStack::Count() == 0; }},
  };
  for (const auto& [step, opened] : cases) {
    SCOPED_TRACE(step);
    // The step is set directly and its count cleared, so Refresh is needed before the box on the
    // screen stands for the new step.
    guide.currentQuest = step;
    guide.currentValue = 0;
    guide.Refresh();
    game.Tap("hud/guide/box");
    EXPECT_TRUE(opened());
    // Being led somewhere is not a claim: the step index has to stay where it was. The windows are
    // then closed so that the next case starts from an empty back stack.
    EXPECT_EQ(guide.currentQuest, step);
    while (BackStack::Count() > 0) game.Back();
  }
}

TEST_F(Missions, AGuideStepKeepsItsCapAndALiveStepAlreadyMetIsClaimedAtOnce) {
  GuideQuestManager& guide = GuideQuestManager::instance();
  guide.currentQuest = 3;
  guide.Refresh();
  // Three uses are reported against a target of two, and the capped 2 is what reaches the save
  // file.
  guide.Report(GuideQuestType::레벨업상자사용, 3);
  EXPECT_EQ(storage::Load(data().playrecordSaveFile, "GuideQuestValue", 0), 2);
  EXPECT_TRUE(game.Visible("hud/guide/box/glow"));
  game.Tap("hud/guide/box/reward");
  EXPECT_EQ(Held(EtcItems::장비소환권), 1);
  EXPECT_TRUE(game.Visible("reveal"));
  while (game.Visible("reveal")) game.Tap("reveal/close");

  // The fifth step asks for the second main quest, which is the one after the first.
  EXPECT_EQ(game.Text("hud/guide/box/t_QuestContent"), "메인 퀘스트 2 달성 <color=red>(1/2)</color>");
  // The guide text counts main quests from one, while the step's target counts from zero: step 4
  // has target 1 and reads as quest 2. Completing the first quest moves the text from 1/2 to 2/2.
  Quest& first = Accept(MainQuest(), {Quest_Type::말걸기, 0, 0});
  // QuestComplete takes no argument, so the quest to finish has to be put in readingQuest first.
  tracker().readingQuest = &first;
  tracker().QuestComplete();
  game.Tap("questComplete/confirm");
  EXPECT_EQ(game.Text("hud/guide/box/t_QuestContent"), "메인 퀘스트 2 달성 <color=green>(2/2)</color>");

  // The level passes the goal before the level step begins. Step 8 is then met and claimed, and
  // step 9, which asks for level 2, must show itself as met on arrival instead of waiting for
  // another level.
  driver::ReachLevel(3);
  guide.currentQuest = 8;
  guide.CountValue(2);
  game.Tap("hud/guide/box");
  while (game.Visible("reveal")) game.Tap("reveal/close");
  // A level step shows the character's real level, so it reads 3/2, unlike a counted step, which
  // stops at its target.
  EXPECT_EQ(game.Text("hud/guide/box/t_QuestContent"), "2레벨 달성 <color=green>(3/2)</color>");
  EXPECT_TRUE(game.Visible("hud/guide/box/glow"));
  game.Tap("hud/guide/box");
  CrashAndReturn();
  EXPECT_EQ(GuideQuestManager::instance().currentQuest, 10);
}

TEST_F(Missions, ClaimingAllPaysEveryTierThatWasPassed) {
  AchivementManager& manager = AchivementManager::instance();
  // One count of 300 passes several tiers at once, and a single press of claimAll must pay them
  // all.
  manager.AchivementCount(AchivementCategorie::아이템판매, 300);
  const std::int64_t diamonds = Held(EtcItems::다이아);
  EXPECT_TRUE(Lit("achievements"));
  OpenFromMenu("achievements");
  game.Tap("achievements/claimAll");
  EXPECT_EQ(game.Text("achievements/t_Bonus"), "0.90%");
  EXPECT_FALSE(Lit("achievements"));

  // Adding the largest 64-bit value to 300 would overflow in a plain sum, so the value has to stop
  // at the row's last condition.
  manager.AchivementCount(AchivementCategorie::아이템판매, std::numeric_limits<std::int64_t>::max());
  game.Step();
  CrashAndReturn();
  const Achivement& sales = Row(AchivementCategorie::아이템판매);
  EXPECT_EQ(sales.value, sales.conditions.back());
  EXPECT_EQ(sales.level, 3);
  // The three claimed tiers give 2, 3 and 4 points, 9 in all, which is the 0.90% shown above.
  EXPECT_EQ(AchivementDB::instance().achivementPoint, 2 + 3 + 4);
  EXPECT_EQ(Held(EtcItems::다이아), diamonds + 30);
  EXPECT_EQ(Held(EtcItems::블랙큐브조각), 3);
  // The count now stands at the last condition while only three tiers are claimed, so the dot is
  // lit again.
  EXPECT_TRUE(Lit("achievements"));
}

TEST_F(Missions, TheAchievementWindowPutsAClaimableRowFirstAndGivesTheFieldBackOnClosing) {
  using enum AchivementCategorie;
  const Achivement& sales = Row(아이템판매);
  // The paths below look in the general tab, which only holds this row if its type is 일반.
  ASSERT_EQ(sales.type, AchivementType::일반);
  OpenFromMenu("achievements");
  // The main canvas is switched off while the window is open, and each way of closing, the button
  // and Back, has to switch it on again.
  EXPECT_FALSE(GameSystem::instance().mainCanvas.enabled);
  AchivementManager::instance().AchivementCount(아이템판매, sales.conditions[0]);
  // The number in the path is the position on the page, not the category's code, so finding the
  // sales row at 0 proves that it was moved to the front.
  const std::string first = "achievements/general/0/";
  EXPECT_THAT(game.Text(first + "t_Title"), testing::StartsWith(sales.name));
  EXPECT_TRUE(game.Visible(first + "claim") && !game.Visible(first + "notYet"));
  game.Tap("achievements/tabs/combat");
  EXPECT_TRUE(game.Visible("achievements/combat") && !game.Visible("achievements/general"));
  game.Tap("achievements/tabs/general");
  game.Tap(first + "claim");
  EXPECT_EQ(sales.level, 1);
  EXPECT_FALSE(Lit("achievements"));

  game.Tap("achievements/close");
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("achievements"));
  EXPECT_TRUE(GameSystem::instance().mainCanvas.enabled);
  OpenFromMenu("achievements");
  game.Back();
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("achievements"));
  EXPECT_TRUE(GameSystem::instance().mainCanvas.enabled);
}

// Each tab of the achievements shows its own rows only, and a row's reward tile the details of what it pays.
TEST_F(Missions, EachAchievementTabShowsItsRowsAndARewardTileItsItem) {
  OpenFromMenu("achievements");
  const std::string tabs[] = {"general", "growth", "equipment", "combat"};
  for (const std::string& tab : tabs) {
    game.Tap("achievements/tabs/" + tab);
    // Each tab is checked against all four pages, so a page that stays visible after a switch is
    // caught as well as one that fails to open.
    for (const std::string& page : tabs) EXPECT_EQ(game.Visible("achievements/" + page), page == tab) << tab;
  }
  game.Tap("achievements/tabs/general");
  const Achivement& sales = Row(AchivementCategorie::아이템판매);
  // The tile is pressed by position, so this makes sure the first row is the sales row before its
  // reward is compared.
  ASSERT_THAT(game.Text("achievements/general/0/t_Title"), testing::StartsWith(sales.name));
  game.Tap("achievements/general/0/reward");
  ASSERT_TRUE(game.Visible("miscOverlay"));
  EXPECT_EQ(game.Text("miscOverlay/card/t_ItemName"),
            EtcItemDB::instance().etcItems_info.at(Code(sales.reward.type)).name);
  game.Tap("miscOverlay/close");
  game.Wait(0.5);
  // Reachable fails if something still covers the button, which would show that the overlay had
  // not gone completely.
  EXPECT_TRUE(game.Reachable("achievements/close"));
}

// God's power counts out of sight, and the arena's three rows, which nothing counts, are in no tab either.
TEST_F(Missions, GodsPowerAndTheArenasRowsAreInNoTab) {
  using enum AchivementCategorie;
  OpenFromMenu("achievements");
  std::vector<std::string> titles;
  for (const std::string tab : {"general", "growth", "equipment", "combat"}) {
    game.Tap("achievements/tabs/" + tab);
    // Rows are numbered from 0 without gaps, so the first missing title ends the page.
    for (int row = 0;; ++row) {
      const ui::Widget* title = ui::TheScreen().Find(fmt::format("achievements/{}/{}/t_Title", tab, row));
      if (!title) break;
      titles.push_back(static_cast<const ui::Text*>(title)->text);
    }
  }
  const auto listed = [&](AchivementCategorie category) {
    // A title is the name followed by a space and more text. Including the space keeps a name from
    // matching a longer one that begins with it.
    return std::ranges::any_of(
        titles, [&](const std::string& title) { return title.starts_with(Row(category).name + " "); });
  };
  // These two must be found. Otherwise an empty title list would satisfy the checks on the hidden
  // rows.
  EXPECT_TRUE(listed(아이템판매));
  EXPECT_TRUE(listed(경험치던전클리어)) << "shown, though nothing counts it";
  for (AchivementCategorie hidden : {신의힘, 아레나누적승리, 아레나누적패배, 아레나연승})
    EXPECT_FALSE(listed(hidden)) << NameOf(hidden);
}

// A daily mission's reward tile shows what it pays, and the close control ends the window.
TEST_F(Missions, ADailyMissionsRewardTileShowsItsItemAndTheCloseEndsTheWindow) {
  const DailyMissionData& login = Daily(DailyMissionType::일일접속);
  OpenFromMenu("dailyMissions");
  // Daily rows are addressed by the mission's code, not by their position on the page.
  game.Tap("dailyMissions/missions/" + std::to_string(Code(DailyMissionType::일일접속)) + "/reward");
  ASSERT_TRUE(game.Visible("miscOverlay"));
  EXPECT_EQ(game.Text("miscOverlay/card/t_ItemName"),
            EtcItemDB::instance().etcItems_info.at(Code(login.reward.type)).name);
  game.Tap("miscOverlay/close");
  game.Wait(0.5);
  game.Tap("dailyMissions/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("dailyMissions"));
  EXPECT_EQ(BackStack::Count(), 0);
}

TEST_F(Missions, TheLevelRowsAreNeverSavedAndShowTheLevelAgainAfterARestart) {
  driver::ReachLevel(12);
  game.Step();
  EXPECT_EQ(Row(AchivementCategorie::레벨10).value, 12);
  // With no level key in the file, the 12 seen after the return can only come from the character's
  // level.
  EXPECT_FALSE(storage::KeyExists(data().achivementSaveFile, Achivement::kLevelKey));
  CrashAndReturn();
  EXPECT_EQ(Row(AchivementCategorie::레벨10).value, 12);
  EXPECT_TRUE(Lit("achievements"));
}

TEST_F(Missions, ClaimingALevelRowLeavesTheDotOfAnother) {
  // Both rows must share a tab, or the dot that remains after the claim would prove nothing.
  ASSERT_EQ(Row(AchivementCategorie::레벨10).type, Row(AchivementCategorie::전직2).type);
  AchivementManager::instance().AchivementDirectValue(AchivementCategorie::전직2, 1);
  AchivementManager::instance().SetLevel(10);
  OpenFromMenu("achievements");
  game.Tap("achievements/tabs/growth");
  game.Tap("achievements/growth/0/claim");
  EXPECT_EQ(Row(AchivementCategorie::레벨10).level, 1);
  EXPECT_TRUE(game.Visible("achievements/tabs/growth/alert"));
}

TEST_F(Missions, EachDailyMissionBelowItsGoalLeadsToWhereItIsDone) {
  using enum DailyMissionType;
  // High enough that none of the missions below is hidden for its level.
  driver::ReachLevel(60);
  const BlackSmithsManager& smith = BlackSmithsManager::instance();
  // Builds a check for one window. The name is captured as a pointer, which stays valid because
  // the callers pass string literals.
  const auto visible = [this](const char* window) { return [this, window] { return game.Visible(window); }; };
  const struct {
    DailyMissionType type;
    // The window that comes up, over every other.
    const char* window;
    std::function<bool()> opened;
  } cases[] = {
      {아이템사용, "bag",
       [] { return bag().IsOpen() && bag().current_Categori == InventoryManager::SlotType::소모품; }},
      {장비소환, "summon", visible("summon")},
      {장비강화, "bag", [&] { return bag().IsOpen() && smith.on; }},
      {장비마력부여, "bag", [&] { return smith.IsOpenOn(BlackSmithsManager::kMagicGrantTab); }},
      {그림자전장입장, "illusion", visible("illusion")},
      {수확의신전입장, "farmingField", visible("farmingField")},
      {PVP도전, "arena", visible("arena")},
      {보스토벌, "bossRaid", visible("bossRaid")},
      {무료상점이용, "shop", visible("shop/pages/free")},
  };
  for (const auto& [type, window, opened] : cases) {
    SCOPED_TRACE(NameOf(type));
    // The row offers its notYet control only below the goal, so a mission already met would spoil
    // the case.
    ASSERT_LT(Daily(type).value, Daily(type).condition);
    OpenFromMenu("dailyMissions");
    game.Tap("dailyMissions/missions/" + std::to_string(Code(type)) + "/notYet");
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible("dailyMissions"));
    EXPECT_TRUE(opened());
    // Being visible is not enough, since a window can be visible under another one.
    EXPECT_THAT(support::WindowsOver(game.Get(window)), testing::IsEmpty());
    while (BackStack::Count() > 0) game.Back();
    game.Wait(0.5);
  }
}

TEST_F(Missions, ADailyMissionAboveTheLevelIsHiddenAndIgnoredUntilTheLevelIsReached) {
  using enum DailyMissionType;
  const DailyMissionData& illusion = Daily(그림자전장입장);
  ASSERT_GT(illusion.limitLevel, LevelSystem::instance().level);
  const std::string row = "dailyMissions/missions/" + std::to_string(Code(그림자전장입장));
  DailyMissionManager::instance().DailyMissionCount(그림자전장입장);
  OpenFromMenu("dailyMissions");
  EXPECT_FALSE(game.Visible(row));
  EXPECT_EQ(illusion.value, 0);

  // The window stays open through the level-up, so the row has to appear by itself. The use made
  // below the level is not credited later: the next one makes the value 1.
  driver::ReachLevel(illusion.limitLevel);
  EXPECT_TRUE(game.Visible(row));
  DailyMissionManager::instance().DailyMissionCount(그림자전장입장);
  EXPECT_EQ(illusion.value, 1);
}

TEST_F(Missions, DailyMissionsBeginAgainAtMidnightInKorea) {
  using enum DailyMissionType;
  DailyMissionManager& daily = DailyMissionManager::instance();
  // Both missions now pay the login reward of 50 diamonds, so claiming the two gives exactly 100.
  Daily(아이템사용).reward = Daily(일일접속).reward;
  const std::int64_t diamonds = Held(EtcItems::다이아);
  daily.DailyMissionCount(아이템사용, 11);
  daily.DailyMissionCount(장비소환);
  EXPECT_EQ(Daily(아이템사용).value, Daily(아이템사용).condition);
  EXPECT_EQ(Daily(장비소환).value, 0);

  OpenFromMenu("dailyMissions");
  game.Tap("dailyMissions/claimAll");
  daily.AllReward();
  EXPECT_EQ(LastToast(), "수령 가능한 보상이 없습니다");
  // The skips add up to 12.1 hours with midnight in Korea between them: after 11.9 hours the
  // claims still stand, and 0.2 hours later the day is new.
  game.SkipClock(11.9 * 3600);
  CrashAndReturn();
  EXPECT_EQ(Held(EtcItems::다이아), diamonds + 100);
  EXPECT_FALSE(Lit("dailyMissions"));

  game.SkipClock(0.2 * 3600);
  DailyMissionManager::instance().DailyMissionCount(아이템사용);
  // The value was at its condition before midnight, so 1 means that it was cleared first and then
  // counted.
  EXPECT_EQ(Daily(아이템사용).value, 1);
  OpenFromMenu("dailyMissions");
  game.Tap("dailyMissions/missions/0/claim");
  EXPECT_EQ(Held(EtcItems::다이아), diamonds + 150);
}

}  // namespace
}  // namespace game
