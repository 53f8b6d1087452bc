/*
 * Drives the quest system of a running game the way a player meets it: a goal is set on a quest,
 * gameplay events or taps on the board are played, and then the tracker's state, the bag and the
 * visible widgets are compared. Kills, hatches and similar events enter through QuestCount, claims
 * go through the tracker and the completion popup, and walks and modes go through the map state.
 * The quests, tracker, maps and bag are shared game objects, so steps within a test build on one
 * another and flags set by hand are cleared before the next step.
 */
#include "game/characters/level/level_system.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_count.h"
#include "game/progression/quests/quest_detail_popup.h"
#include "game/progression/shop/pass_package_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/item_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/map_db.h"
#include "game/world/maps/party.h"
#include "game/world/maps/teleport_manager.h"
#include "game/world/modes/boss_raid/boss_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"
#include "support/story_test.h"

namespace game {
namespace {

using enum Quest_Type;
using enum QuestStatus;

// Adds the two steps these tests repeat, a kill and a claim, to the story fixture, which supplies
// the running game and its accessors.
class Quests : public support::StoryTest {
 protected:
  // Reports the kill straight to the counter from the enemy's table entry, so no fight has to be
  // played and nothing but the count depends on it.
  static void Kill(int enemy) { QuestCount::Kill(EnemyDB::instance().enemys.at(enemy)); }
  // QuestComplete takes no argument, so the quest must be put in readingQuest first. The reward is
  // taken only by the tap on confirm, which needs the popup that QuestComplete opens.
  void Claim(Quest& quest) {
    tracker().readingQuest = &quest;
    tracker().QuestComplete();
    game.Tap("questComplete/confirm");
  }
};

// Gives the main quest and a side quest the same goal, fires one event and compares both counts,
// because the two kinds do not count alike: a level-up of the skill adds 1 to the main quest but
// 3, the skill's level, to the side quest.
TEST_F(Quests, EachEventCountsForTheQuestsThatAskForIt) {
  // A code whose weapon type is 2. A 무기장착 goal compares the type, so the row asking for 2 counts
  // and the row asking for 1 stays at 0, while a 장비장착 goal compares the code itself.
  const int sword = QuestManager::WeaponTypeCheck(2).code;
  const Skill skill{.id = 5, .level = 3};
  const struct {
    QuestContent goal;
    std::function<void()> event;
    // The counts expected after the event, starting from 0. They may pass the target: using 5
    // items against a goal of 2 leaves 5.
    int main, side;
  } cases[] = {
      {{무기장착, 2, 1}, [&] { QuestCount::Equip(sword); }, 1, 1},
      {{무기장착, 1, 1}, [&] { QuestCount::Equip(sword); }, 0, 0},
      {{장비장착, sword, 1}, [&] { QuestCount::Equip(sword); }, 1, 1},
      {{레벨달성, 0, 9}, [] { QuestCount::Level(4); }, 4, 4},
      {{몬스터처치, 1, 2},
       [] {
         // Enemy 0 is not the one asked for, and the third kill of enemy 1 comes after the goal of
         // 2 is met, so four kills leave a count of 2.
         for (const int enemy : {0, 1, 1, 1}) Kill(enemy);
       },
       2,
       2},
      {{기타아이템수집, 1, 5}, [] { Kill(1); }, 1, 0},
      {{아이템사용, 38, 2}, [] { QuestCount::ItemUse(38, 5); }, 5, 5},
      {{스킬배우기, 5, 9}, [&] { EXPECT_TRUE(QuestCount::SkillLevelUp(skill)); }, 1, 3},
      {{소환수부화, 0, 3}, [] { QuestCount::Hatch(0, 7); }, 3, 0},
      {{이동하기, 4, 1}, [] { QuestCount::Visit(4); }, 1, 1},
      {{보스토벌, 1, 1}, [] { QuestCount::BossRaid(1); }, 1, 1},
      {{장비강화, 0, 3}, QuestCount::Reinforce, 1, 1},
      {{장비레벨업, 0, 9}, [] { QuestCount::EquipmentLevelUp(4); }, 4, 4},
      {{장비승급, 0, 1}, QuestCount::Promotion, 1, 0},
  };
  // Fixes the rolls from 0 to 100 before the loop so that the one row that depends on chance is
  // repeatable: a single kill in the 기타아이템수집 row is expected to count for the main quest and not
  // for the side quest.
  game.app().random().Script(0, 100, {79, 80});
  for (const auto& [goal, event, main, side] : cases) {
    SCOPED_TRACE(NameOf(goal.questType));
    // The same two quests serve all rows, so accepting has to replace the goal and start the count
    // afresh, or a row would inherit the previous one's progress.
    Accept(MainQuest(), goal);
    Accept(SideQuest(0), goal);
    event();
    EXPECT_EQ(MainQuest().questCount, main);
    EXPECT_EQ(SideQuest(0).questCount, side);
    // The expected status follows from the row: 5 of 2 items used is complete, 4 of 9 levels is
    // still in progress.
    EXPECT_EQ(MainQuest().questStatus, main >= goal.conditionValue ? 퀘스트완료 : 퀘스트진행중);
    // A localization key such as Quest585 or an unfilled placeholder would show up here as raw
    // text on the board.
    EXPECT_THAT(game.Text("hud/quests/side/0/t_QuestContent"),
                testing::Not(testing::ContainsRegex("Quest|\\{")));
  }
}

TEST_F(Quests, AMainCollectionIsJudgedByStockAndASideOneByIncreases) {
  const QuestContent leaves{아이템수집, Code(EtcItems::나뭇잎), 2};
  // The stock exists before either quest is accepted, which is what separates the two rules: the
  // main quest is complete on acceptance, the side quest is not.
  bag().EtcItem_Incerease(EtcItems::나뭇잎, 2, false);
  EXPECT_EQ(Accept(MainQuest(), leaves).questStatus, 퀘스트완료);
  Quest& side = Accept(SideQuest(0), leaves);
  // The side quest counts calls, not amounts. Adding 50 is one increase of the 2 required, and
  // adding a single leaf afterwards is the second.
  bag().EtcItem_Incerease(EtcItems::나뭇잎, 50, false);
  EXPECT_EQ(side.questStatus, 퀘스트진행중);
  bag().EtcItem_Incerease(EtcItems::나뭇잎, 1, false);
  EXPECT_EQ(side.questStatus, 퀘스트완료);
}

TEST_F(Quests, AClaimSurvivesACrashAndCannotBeRepeated) {
  // A target of 0 is met on acceptance, so the quest can be claimed without playing any event.
  // Other tests use the same goal for that purpose.
  Quest& side = Accept(SideQuest(0), {말걸기, 0, 0});
  side.reward = {{Reward_Type::아이템, 38, 3}, {Reward_Type::무기, 1, 2}, {Reward_Type::골드, 0, 99}};
  // Read before the claims, because MainQuest() moves on to the next quest once the current one is
  // claimed. The 99 in the side quest's reward list is not part of the expected sum.
  const std::int64_t gold = Held(EtcItems::골드) + MainQuest().rewardGold;
  const std::size_t pieces = bag().items.size();
  Claim(side);
  // Asks for the payment a second time. The totals below still expect 3 boxes and 2 new pieces, so
  // a repeated call must pay nothing.
  tracker().RewardProvide();
  Claim(Accept(MainQuest(), {말걸기, 0, 0}));

  // Everything checked below is read after the restart, so a reward or status that was not saved
  // by the time of the claim would be missing.
  CrashAndReturn();
  EXPECT_EQ(tracker().currentMainQuest, 1);
  EXPECT_EQ(MainQuest().questStatus, 퀘스트);
  EXPECT_EQ(SideQuest(0).questStatus, 클리어);
  // The progress counter has its own save key, which must be gone once the quest is cleared.
  EXPECT_FALSE(storage::KeyExists(data().frequentSaveFile, SideQuest(0).countSaveKey));
  EXPECT_EQ(Held(EtcItems::골드), gold);
  EXPECT_EQ(Held(EtcItems::일반장비상자), 3);
  EXPECT_EQ(bag().items.size(), pieces + 2);
  EXPECT_GT(LevelSystem::instance().exp, 0);
}

TEST_F(Quests, AClassGradeIsPaidInPlaceOfEverythingElse) {
  Quest& quest = Accept(MainQuest(), {말걸기, 0, 0});
  // The class grade comes with an ordinary item in the same list, and the item must not be paid.
  quest.reward = {{Reward_Type::전직3, 0, 1}, {Reward_Type::아이템, 38, 3}};
  Claim(quest);
  CrashAndReturn();
  EXPECT_EQ(player().classGrade, 3);
  EXPECT_EQ(AchivementDB::instance().Achivements[Code(AchivementCategorie::전직3)].value, 1);
  // Neither value goes below zero, so a sum of 0 shows that both the experience and the boxes were
  // withheld.
  EXPECT_EQ(LevelSystem::instance().exp + Held(EtcItems::일반장비상자), 0);
}

TEST_F(Quests, EveryTenthMainQuestClaimedOpensAStepOfTheScenarioPass) {
  // Main quests are numbered from 0, so number 9 is the tenth. Claiming it moves currentMainQuest
  // to 10 and raises the alert that was absent just before.
  driver::JumpToQuest(game, 9);
  const PassPackageGroup& scenario = PassPackageManager::instance().scenarioPass;
  EXPECT_FALSE(scenario.Alerting());
  Claim(Accept(MainQuest(), {말걸기, 0, 0}));
  ASSERT_EQ(tracker().currentMainQuest, 10);
  EXPECT_TRUE(scenario.Alerting());
  EXPECT_TRUE(game.Get("shop/pages/passes/book/tabs/scenario/alert").active());
}

TEST_F(Quests, ARewardIconShowsItsItemOverThePopup) {
  Quest& quest = Accept(MainQuest(), {말걸기, 0, 0});
  quest.reward = {{Reward_Type::스킬포인트, 0, 1}, {Reward_Type::아이템, 38, 3}};
  // Claim is not used here because it would tap confirm at once, and the popup has to stay open
  // while the icon is tried.
  tracker().QuestComplete();
  game.Tap("questComplete/items/0");
  game.Wait(0.3);
  // Reachable, not Visible, is the test: the popup is still there, but the item's window covers
  // its button. Going back must close that window alone, since confirm is tapped next.
  EXPECT_FALSE(game.Reachable("questComplete/confirm"));
  game.Back();
  game.Tap("questComplete/confirm");
  EXPECT_EQ(Held(EtcItems::일반장비상자), 3);
}

TEST_F(Quests, AnOfferIsAcceptedByTheFullAutomaticModeUnlessItIsDeclinedFirst) {
  driver::ReachLevel(50);
  driver::JumpToQuest(game, QuestManager::kFullAutoQuest);
  // Turns the mode on before opening the offer. The tap is a toggle, so the second use works only
  // because declining the first offer switched the mode off.
  const auto offer = [this](int id) {
    game.Tap("hud/quests/auto");
    tracker().readingQuest = &SideQuest(id);
    QuestDetailPopup::instance().Open();
  };

  offer(0);
  game.Back();
  EXPECT_EQ(LastToast(), Localize("Quest611"));
  // Waits as long as the accepting case below, so an acceptance that was merely delayed would be
  // caught.
  game.Wait(1.5);
  EXPECT_FALSE(tracker().fullAutoQuest);
  EXPECT_EQ(SideQuest(0).questStatus, 퀘스트);

  offer(0);
  game.Wait(1.5);
  EXPECT_EQ(SideQuest(0).questStatus, 퀘스트진행중);
  EXPECT_FALSE(game.Visible("questDetail"));
}

TEST_F(Quests, EveryKindOfAutomaticMovementCanBeStoppedAtOnce) {
  driver::ReachLevel(50);
  driver::JumpToQuest(game, QuestManager::kFullAutoQuest, 퀘스트진행중);
  MainQuest().questContent = {몬스터처치, 12, 5};
  Accept(SideQuest(0), {몬스터처치, 12, 5});
  // Four ways to start moving, which set different flags: a walk by map, the main board, a side
  // board and the full automatic mode.
  const std::function<void()> starts[] = {
      [] { maps().AutoMove(9, false); },
      [this] { game.Tap("hud/quests/main"); },
      [this] { game.Tap("hud/quests/side/0"); },
      [this] { game.Tap("hud/quests/auto"); },
  };
  for (const auto& start : starts) {
    start();
    // Proves that movement really began; otherwise the checks after the stop would pass without
    // testing anything.
    ASSERT_TRUE(game.Visible("hud/teleport/button"));
    Party::StopAutomaticMovement();
    EXPECT_FALSE(maps().autoMove || tracker().autoMove || tracker().fullAutoQuest);
    EXPECT_FALSE(game.Visible("hud/teleport/button"));
  }
}

TEST_F(Quests, OneBoardIsFollowedAtATime) {
  // A board counts as followed when its progress marker is visible, so this checks the display,
  // while FollowedQuest checks the tracker.
  const auto followed = [this](const std::string& board) {
    return game.Visible("hud/quests/" + board + "/progressMarker");
  };
  Accept(SideQuest(0), {몬스터처치, 0, 5});
  Accept(SideQuest(1), {몬스터처치, 2, 5});
  // The hint that invites a press of the main board goes while the main quest is followed.
  EXPECT_TRUE(game.Visible("hud/quests/main/induction"));
  game.Tap("hud/quests/main");
  EXPECT_FALSE(game.Visible("hud/quests/main/induction"));
  game.Tap("hud/quests/side/0");
  EXPECT_TRUE(game.Visible("hud/quests/main/induction"));
  game.Tap("hud/quests/side/1");
  EXPECT_FALSE(followed("main") || followed("side/0"));
  EXPECT_EQ(tracker().autoQuest, &SideQuest(1));

  // A walk ordered by map takes over from the quest, so the marker and the tracker's own flag must
  // both go.
  maps().AutoMove(3, false);
  EXPECT_FALSE(followed("side/1") || tracker().autoMove);
  game.Tap("hud/quests/side/1");
  SideQuest(0).questStatus = 퀘스트완료;
  Claim(SideQuest(0));
  // The path names a place on the strip, not a quest. With quest 0 claimed, quest 1 moves up to
  // side/0 and is still the one followed.
  EXPECT_TRUE(followed("side/0"));
  EXPECT_EQ(tracker().FollowedQuest(), &SideQuest(1));

  maps().AutoMove(3, false);
  // The first tap replaces the walk by map with following; the second tap on the same board stops
  // it.
  game.Tap("hud/quests/side/0");
  EXPECT_FALSE(maps().autoMove);
  game.Tap("hud/quests/side/0");
  EXPECT_FALSE(followed("side/0") || game.Visible("hud/teleport/button"));
}

TEST_F(Quests, ABoardRefusesWhatCannotBeFollowedAndOpensWhatIsDoneElsewhere) {
  // The level is left as it is, below what this quest requires, so the board shows the warning and
  // both it and the automatic button refuse to start.
  driver::JumpToQuest(game, 19);
  const std::string warning = Localize("NPC_206", MainQuest().level_Limit);
  EXPECT_EQ(game.Text("hud/quests/main/t_QuestContent"), warning);
  game.Tap("hud/quests/main");
  EXPECT_EQ(LastToast(), warning);
  game.Tap("hud/quests/auto");
  EXPECT_FALSE(tracker().fullAutoQuest || tracker().autoMove);

  // Reaching a level has no place to walk to, so the board answers with a toast. Using an item
  // opens the bag on the consumables instead.
  Accept(MainQuest(), {레벨달성, 0, 99});
  game.Tap("hud/quests/main");
  EXPECT_EQ(LastToast(), Localize("Quest585"));
  Accept(MainQuest(), {아이템사용, 38, 1});
  game.Tap("hud/quests/main");
  EXPECT_TRUE(bag().IsOpen());
  EXPECT_EQ(bag().current_Categori, InventoryManager::SlotType::소모품);
}

TEST_F(Quests, EachGoalThatIsMetInAWindowOpensThatWindowFromTheBoard) {
  using Tab = BlackSmithsManager;
  driver::ReachLevel(60);
  // The blacksmith rows need a worn piece to work on. The reference is kept because the promotion
  // row raises its level.
  Item& sword = Wear(driver::GivePiece(Detail_Type::검, ItemGrade::S));
  BlackSmithsManager& smith = BlackSmithsManager::instance();
  // Collecting leaves has neither a window nor a walk in this table, so a toast is the expected
  // answer.
  const auto toasted = [this] { return LastToast() == Localize("Quest585"); };
  const struct {
    QuestContent goal;
    std::function<bool()> opened;
  } cases[] = {
      {{무기장착, 0, 1}, [] { return bag().IsOpen(); }},
      {{스킬배우기, 5, 9}, [] { return SkillManager::instance().IsOpen(); }},
      {{소환수부화, 0, 1}, [this] { return game.Visible("pets/pages/eggs"); }},
      {{보스토벌, 1, 1}, [] { return BossManager::instance().IsOpen(); }},
      {{장비강화, 0, 3}, [&] { return smith.IsOpenOn(Tab::kReinforceTab); }},
      {{장비레벨업, 0, 3},
       [&] {
         // The level-up tab also has to switch the bag to the accessories, so the open tab alone
         // is not enough.
         return smith.IsOpenOn(Tab::kLevelUpTab) &&
                bag().current_Categori == InventoryManager::SlotType::악세사리;
       }},
      {{장비승급, 0, 1}, [&] { return smith.IsOpenOn(Tab::kPromotionTab); }},
      {{아이템수집, Code(EtcItems::나뭇잎), 50}, toasted},
  };
  for (const auto& [goal, opened] : cases) {
    SCOPED_TRACE(NameOf(goal.questType));
    // Only a piece at the top of its levels can be promoted.
    if (goal.questType == 장비승급) sword.level = sword.maxLevel();
    Accept(MainQuest(), goal);
    game.Tap("hud/quests/main");
    EXPECT_TRUE(opened());
    EXPECT_FALSE(tracker().autoMove);
    while (BackStack::Count() > 0) game.Back();
  }
}

TEST_F(Quests, AWalkToAnotherMapOffersATeleportThatArrivesOnTheSideWalkedFrom) {
  constexpr int kStart = 3;
  // One destination lies below the starting map and one above, so both directions of travel are
  // covered.
  for (const int map : {1, 6}) {
    SCOPED_TRACE(map);
    driver::GoToMap(game, kStart);
    Accept(SideQuest(0), {이동하기, map, 1});
    game.Tap("hud/quests/side/0");
    EXPECT_EQ(tracker().autoMovePosition, maps().PortalTowards(map));
    EXPECT_EQ(game.Text("hud/teleport/button/t_Destination"), MapDB::instance().maps.at(map).name);
    game.Tap("hud/teleport/button");
    game.WaitForMap();
    ASSERT_EQ(maps().currentMapCode, map);
    // From map 1 the way on leads towards 0, from map 6 towards 99, which only has to be higher
    // than 6. Arriving nearer to the portal back to map 3 shows that the teleport lands where the
    // walk would have entered.
    const engine::Vec3 back = maps().PortalTowards(kStart), on = maps().PortalTowards(map == 1 ? 0 : 99);
    EXPECT_LT(engine::Distance(Party::Position(), back), engine::Distance(Party::Position(), on));
    Party::StopAutomaticMovement();
  }
}

TEST_F(Quests, AQuestWithoutATakerIsClaimedFromItsBoardAtOnce) {
  // Set before acceptance. With nobody to report to, the tap must open the dialogue on the spot
  // instead of starting a walk.
  SideQuest(0).rewardNpcCode = kNoNpc;
  Accept(SideQuest(0), {말걸기, 0, 0});
  ASSERT_EQ(SideQuest(0).questStatus, 퀘스트완료);
  game.Tap("hud/quests/side/0");
  EXPECT_TRUE(dialogue().talking);
  EXPECT_FALSE(tracker().autoMove || game.Visible("hud/quests/side/0/progressMarker"));
}

TEST_F(Quests, TheFullAutomaticModeWaitsForTheTwentiethQuestAndStaysOffInAMode) {
  driver::ReachLevel(50);
  // One quest short of the unlock, the button only shows a toast. The flag for being in a mode
  // gives a different one, and it has to be cleared before the button is tried again.
  driver::JumpToQuest(game, QuestManager::kFullAutoQuest - 1, 퀘스트진행중);
  game.Tap("hud/quests/auto");
  EXPECT_EQ(LastToast(), Localize("Quest_FullAutoLocked"));
  EXPECT_FALSE(tracker().fullAutoQuest || game.Visible("hud/quests/auto/trail"));

  driver::JumpToQuest(game, QuestManager::kFullAutoQuest, 퀘스트진행중);
  maps().isDungeon = true;
  game.Tap("hud/quests/auto");
  EXPECT_EQ(LastToast(), Localize("Quest587"));
  EXPECT_FALSE(tracker().fullAutoQuest);
  maps().isDungeon = false;
  game.Tap("hud/quests/auto");
  EXPECT_TRUE(tracker().fullAutoQuest && game.Visible("hud/quests/auto/trail"));
  EXPECT_TRUE(game.Visible("hud/quests/auto/note") && game.Visible("hud/quests/main/progressMarker"));
  game.Tap("hud/quests/auto");
  EXPECT_FALSE(tracker().fullAutoQuest || tracker().autoMove || game.Visible("hud/quests/auto/note"));

  // A side quest taken up by hand ends the mode.
  Accept(SideQuest(0), {몬스터처치, 0, 5});
  game.Tap("hud/quests/auto");
  game.Tap("hud/quests/side/0");
  EXPECT_FALSE(tracker().fullAutoQuest || game.Visible("hud/quests/main/progressMarker"));
  EXPECT_EQ(tracker().FollowedQuest(), &SideQuest(0));
}

TEST_F(Quests, TheFullAutomaticModeClaimsAfterTwoSecondsUnlessTheRewardIsTakenFirst) {
  driver::ReachLevel(50);
  driver::JumpToQuest(game, QuestManager::kFullAutoQuest);
  for (const bool byHand : {false, true}) {
    SCOPED_TRACE(byHand ? "by hand" : "by itself");
    const int claimed = tracker().currentMainQuest;
    Quest& quest = Accept(MainQuest(), {레벨달성, 0, 999});
    // The mode can still be on from the first pass, and the button is a toggle, so an
    // unconditional tap would switch it off.
    if (!tracker().fullAutoQuest) game.Tap("hud/quests/auto");
    // Level 999 is out of reach, so the status is set by hand and the quest completes exactly when
    // the countdown is to start.
    quest.questStatus = 퀘스트완료;
    tracker().readingQuest = &quest;
    tracker().QuestComplete();
    EXPECT_EQ(game.Text("questComplete/t_AutoReward"), Localize("Quest650", 2));
    game.Wait(1.2);
    EXPECT_EQ(game.Text("questComplete/t_AutoReward"), Localize("Quest650", 1));
    EXPECT_EQ(tracker().currentMainQuest, claimed);
    if (byHand) game.Tap("questComplete/confirm");
    // By itself the claim comes after 1.2 + 1.2 = 2.4 seconds, past the limit of 2. By hand only
    // 1.2 + 0.3 = 1.5 seconds have passed, so the advance can only be due to the tap.
    game.Wait(byHand ? 0.3 : 1.2);
    EXPECT_EQ(tracker().currentMainQuest, claimed + 1);
    EXPECT_FALSE(game.Visible("questComplete"));
  }
}

TEST_F(Quests, TheHintOfTheExpDungeonPassesFromTheMenuButtonToItsEntry) {
  driver::JumpToQuest(game, QuestManager::kExpDungeonQuest);
  ui::Panel entryHint{MainScreen(), "entryHint", ui::kHidden};
  ExpDungeonManager::instance().menuIconTutorial = entryHint;
  Accept(MainQuest(), {레벨달성, 0, 99});
  EXPECT_TRUE(game.Visible("hud/top/menu/open/tutorial"));
  game.Tap("hud/top/menu/open");
  EXPECT_FALSE(game.Visible("hud/top/menu/open/tutorial"));
  EXPECT_TRUE(entryHint.active());
}

TEST_F(Quests, TheDungeonBoardTakesThePlaceOfTheQuestsDuringAMode) {
  // A minimal run that only keeps the objective the board reads: a boss kill clears it, another
  // kill adds one towards 30.
  struct Tower : ModeRun {
    void KillCount(bool boss) override { boss ? void(objective.clear = true) : void(++objective.killCount); }
    void Exit() override {}
    void PlayerDied() override {}
    std::optional<ModeObjective> Objective() const override { return objective; }
    ModeObjective objective{.target = 30};
  };
  DungeonManager& modes = DungeonManager::instance();
  Tower& tower = modes.object().Add<Tower>();
  modes.run = tower;
  modes.currentDungeonType = DungeonType::천공의탑;
  maps().isDungeon = true;
  tracker().boards->BeginMode(true);
  EXPECT_FALSE(game.Visible("hud/quests/main"));

  for (const bool boss : {false, true}) {
    // The same run is shown in both phases: one ordinary kill reads 1 / 30, and with the boss flag
    // set the cleared objective reads 1 / 1 whatever the kill count.
    tower.objective.boss = boss;
    modes.EnemyKill(boss);
    // The kill changes only the run's objective, so the board is refreshed by hand before its text
    // is read.
    tracker().DungeonDashboardRefresh(DungeonType::천공의탑);
    EXPECT_THAT(game.Text("hud/quests/dungeon/t_QuestContent"),
                testing::EndsWith(boss ? " 1 / 1" : " 1 / 30"));
  }
  game.Tap("hud/quests/dungeon");
  EXPECT_TRUE(tracker().questAutoFighting);

  maps().isDungeon = false;
  // Leaving the mode must also end the automatic fighting begun from the dungeon board, as that
  // board gives way to the quest boards again.
  tracker().boards->EndMode();
  EXPECT_FALSE(tracker().questAutoFighting);
  EXPECT_TRUE(game.Visible("hud/quests/main") && game.Visible("hud/repeat"));
}

}  // namespace
}  // namespace game
