/*
 * Climbs and sweeps the tower of trials and compares its floors, pieces and diamonds with the
 * floor table and the ranking board. The floor to play next and the best floor are kept apart: a
 * new season takes the first back to 1, and a sweep buys the way back up to the second. Tests with
 * an account that has climbed upload its floor first, since opening the lobby takes over what the
 * board says. Much of the rest is about timing: what happens when a death, the clock, an exit or a
 * failing connection meets the end of a floor or of a sweep.
 */
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/enemy_details.h"
#include "game/inventory/goods_manager.h"
#include "game/progression/quests/quest_boards.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/server_time_manager.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "game/tables/world/floor_dbs.h"
#include "game/world/modes/choice_tower/choice_tower_info.h"
#include "game/world/modes/choice_tower/choice_tower_manager.h"
#include "game/world/modes/choice_tower/choice_tower_rules.h"
#include "platform/backend/wire.h"
#include "platform/device/device.h"
#include "platform/engine/environment.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/mode_test.h"

namespace game {
namespace {

constexpr EtcItems kPieces = EtcItems::리미트리스큐브조각;
const std::string kWriteFailed = "소탕 정보를 전송하는 중 문제가 발생했습니다. 잠시 후 다시 시도해주세요";

class Trials : public support::ModeTest {
 protected:
  static ChoiceTowerManager& tower() { return ChoiceTowerManager::instance(); }
  // Only for use during a climb: the cast to a reference throws if the current run belongs to
  // another mode.
  static ChoiceTower_Info& run() { return dynamic_cast<ChoiceTower_Info&>(*modes().run); }
  static TrialFloors& table() { return ChoiceTowerDB::instance().choiceTowers; }
  static int Rows() { return static_cast<int>(table().size()); }
  static std::int64_t Diamonds() { return GoodsManager::instance().GetGoods(Goods::Diamond); }
  // Books the difference, so 10 held and 4 wanted makes -6.
  static void SetDiamonds(std::int64_t count) {
    GoodsManager::instance().Goods_Increase(Goods::Diamond, count - Diamonds(), true);
  }
  // Changes the values in memory only. An open lobby is not redrawn, and opening it again takes
  // the floor from the board.
  static void SetFloors(int current, int best) {
    tower().currentFloor = current;
    tower().maxFloor = best;
  }
  // As if the account had climbed so far: the board has its floor too, so that opening the lobby keeps it.
  void Climbed(int current, int best) {
    SetFloors(current, best);
    DataManager::instance().DungeonRankingUpdate(static_cast<int>(DungeonRankingType::선택의탑), false);
    game.WaitForReplies();
  }
  // On the higher floors the enemies would fell the character before the test has felled them.
  static void Invincible() { player().ability.invincibility = true; }
  static std::size_t Live() { return Spawner::instance().UseList.size(); }

  void Enter() { driver::EnterMode(game, "trials", "trials/detail/enter"); }
  void OpenLobby() {
    driver::OpenLobby(game, "trials");
    game.WaitForReplies();
  }
  // Floors above the first have several stages and perhaps a boss, so the limit is longer than
  // usual.
  void ClearFloor() {
    const int floor = tower().currentFloor;
    driver::KillUntil(
        game, [&] { return tower().currentFloor > floor; }, 120);
  }
  // After the reward the tower still needs some time to change floors, and switching() holds until
  // the new floor can be fought on.
  void NextFloorBegins() {
    game.WaitUntil([] { return !run().switching(); }, 10, "the next floor");
  }
  // Through the lobby's keypad, to the highest count.
  void SweepAll() {
    game.Tap("trials/detail/sweep");
    game.Tap("trialsSweep/keypad/key/17");
    game.Tap("trialsSweep/ok");
  }
  // Goes forward only, to the next time that hour comes: from 22 to 3 it skips (3 - 22 + 24) % 24
  // = 5 hours. If it is that hour already, nothing is skipped.
  void SkipToKoreaHour(int hour) {
    const int now = ServerTimeManager::DeviceTimeInKorea().Hour();
    game.SkipClock(((hour - now + 24) % 24) * 3600.0);
  }
  // Counts the requests sent so far, so tests compare it with an earlier reading.
  std::size_t BoardWrites() { return game.network().Sent(backend::call::kUpdateBoard).size(); }
};

TEST_F(Trials, ClimbThenTheSeasonResetsTheFloorAndASweepClimbsBackForDiamonds) {
  Enter();
  EXPECT_EQ(game.Text("hud/trialsRun/t_AddLimitlessToken"), "0");
  ClearFloor();
  NextFloorBegins();
  EXPECT_EQ(tracker().boards->dungeonBoardItem.board.t_QuestName.text,
            Localize("Boss_46") + " " + Localize("LimitTower_1", 2));
  ClearFloor();
  NextFloorBegins();
  // What floors 1 and 2 pay. A sweep over the same floors must bring the same amount later.
  const std::int64_t gained = SweepPieces(table(), 1, 2);
  EXPECT_EQ(game.Text("hud/trialsRun/t_AddLimitlessToken"), std::to_string(gained));
  game.Tap("hud/mode/exit");
  game.Tap("confirm/ok");
  ExpectBackOnTheField();
  EXPECT_FALSE(game.Visible("hud/trialsRun"));
  EXPECT_EQ(Held(kPieces), gained);
  EXPECT_EQ(std::pair(tower().currentFloor, tower().maxFloor), std::pair(3, 3));
  game.WaitForReplies();
  OpenLobby();
  EXPECT_EQ(game.Text("trials/board/t_Score"), "3");
  EXPECT_EQ(game.Text("trials/t_LimitlessToken"), std::to_string(gained));
  game.Back();

  // A new season: the board has no entry, so the climb starts again from the first floor.
  EXPECT_EQ(game.server().Operate().EndSeason("trials"), 1);
  OpenLobby();
  // The new season lowers the floor to play but keeps the best floor, which is what makes a sweep
  // possible.
  EXPECT_EQ(std::pair(tower().currentFloor, tower().maxFloor), std::pair(1, 3));
  EXPECT_EQ(game.Text("trials/board/t_Score"), "1");
  EXPECT_EQ(game.Text("trials/board/t_Nickname"), DataManager::instance().familyName);
  // At the first floor a new season has nothing to undo, and sends nothing.
  game.Back();
  EXPECT_EQ(game.server().Operate().EndSeason("trials"), 1);
  const std::size_t writes = BoardWrites();
  OpenLobby();
  EXPECT_EQ(BoardWrites(), writes);
  EXPECT_EQ(game.Text("trials/board/t_Score"), "1");
  EXPECT_EQ(game.Text("trials/detail/t_Title"), Localize("LimitTower_1", 1));

  // A write that fails costs nothing.
  SetDiamonds(4);
  game.network().On(backend::call::kUpdateBoard).Fail(500);
  SweepAll();
  EXPECT_EQ(game.Text("trialsSweepProgress/t_SweepProgressTitle"), Localize("시련의 탑 소탕 진행중"));
  // The sweep shows its progress for about five seconds and sends the board's new floor only at
  // the end.
  game.Wait(5.2);
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize(kWriteFailed));
  // Floor, diamonds and pieces are as before: they change only after the board has accepted the
  // write.
  EXPECT_EQ(std::tuple(tower().currentFloor, Diamonds(), Held(kPieces)), std::tuple(1, 4, gained));
  EXPECT_FALSE(game::LoadingManager::instance().on);

  SweepAll();
  EXPECT_EQ(game.Text("trialsSweep/t_ConsomeDiamond"), "4");
  game.Wait(5.2);
  game.WaitForReplies();
  // The second try pays 4 diamonds and brings the pieces of floors 1 and 2 once more, hence twice
  // the gain.
  EXPECT_EQ(std::tuple(tower().currentFloor, Diamonds(), Held(kPieces)), std::tuple(3, 0, 2 * gained));
  EXPECT_EQ(game.Text("trialsSweepResult/t_ClearTitle"), Localize("Trials_SweepDone", 2));
  EXPECT_EQ(game.Text("trialsSweepResult/c_Reward_1/count"), std::to_string(gained));
  ExpectTileShowsItsItem("trialsSweepResult/c_Reward_1", kPieces);
  game.Tap("trialsSweepResult/ok");
  EXPECT_EQ(game.Text("trials/board/t_Score"), "3");
  EXPECT_EQ(game.Text("trials/detail/t_Title"), Localize("LimitTower_1", 3));

  CrashAndReturn();
  EXPECT_EQ(std::tuple(tower().currentFloor, tower().maxFloor, Held(kPieces)), std::tuple(3, 3, 2 * gained));
}

TEST_F(Trials, EveryWayOutLeavesOnceAlsoWithTheExitQuestionOpen) {
  // Each way out is tried with the exit question open, as a second reason to leave may arrive
  // before the first is done.
  const std::function<void()> ways[] = {
      [&] { game.Tap("confirm/ok"); },
      [&] { Fall(); },
      [&] {
        Spawner::instance().StopAll(true);
        game.Wait(ChoiceTower_Info::kSecondsPerFloor + 1);
        EXPECT_EQ(LastToast(), Localize("LimitTower_5", 1));
      },
      // In the two seconds after a death the question's OK does nothing; the death leaves.
      [&] {
        Fall();
        GameSystem::instance().alertManager.OK();
      },
  };
  for (const auto& leave : ways) {
    Enter();
    EXPECT_EQ(game.Text("hud/trialsRun/t_AddLimitlessToken"), "0");
    game.Tap("hud/mode/exit");
    tracker().questAutoFighting = false;
    for (const auto& enemy : Spawner::instance().UseList)
      enemy->TakeDamage(player().ability, nullptr, 0.001f, 0);
    leave();
    ExpectBackOnTheField();
    EXPECT_FALSE(game.Visible("death"));
    EXPECT_FALSE(game.Visible("hud/trialsRun"));
    EXPECT_EQ(tower().currentFloor, 1);
  }
}

TEST_F(Trials, TheClockRunningOutAsTheCharacterFallsLeavesTheWayOfTheDeath) {
  Enter();
  tracker().questAutoFighting = false;
  Spawner::instance().StopAll(true);
  // Leaves one second on the clock. The time then runs out during the two seconds between the
  // death and the departure.
  game.Wait(ChoiceTower_Info::kSecondsPerFloor - 1);
  Ability& hero = player().ability;
  hero.currentHp = 1;
  const EnemyController& enemy = *Spawner::instance().UseList.front();
  // One point of health is left, but a blow may miss, so up to 100 are struck.
  for (int blow = 0; blow < 100 && !player().deathOn; ++blow) hero.TakeDamage(enemy);
  ASSERT_TRUE(player().deathOn);
  ExpectBackOnTheField();
  EXPECT_FALSE(game.Visible("death"));
  // The toast of the time limit would show that the clock had led the character out as well.
  EXPECT_NE(LastToast(), Localize("LimitTower_5", 1));
  EXPECT_EQ(tower().currentFloor, 1);
}

TEST_F(Trials, EachStageHasItsOwnEnemiesAndReturnsAndEveryFifthFloorABoss) {
  Climbed(5, 5);
  Invincible();
  Enter();
  ChoiceTower_Info& climb = run();
  // The sums below need this: with fewer kills to a stage than enemies at once, the difference
  // would be negative and turn into a huge unsigned number.
  ASSERT_LE(climb.maxSpawnCount, climb.nextStageCondition);
  EXPECT_EQ(std::pair(Live(), climb.spawnCount),
            std::pair(std::size_t(climb.maxSpawnCount), climb.maxSpawnCount));
  driver::KillUntil(game, [&] { return climb.currentStage == 1; });
  // Time enough for the enemies of the first stage to come back, if their returns were still
  // pending.
  game.Wait(6);
  // The last of the first stage fell as it ended, and stay down; the second stage has its own returns.
  EXPECT_EQ(Live(), std::size_t(climb.maxSpawnCount));
  EXPECT_EQ(Spawner::instance().EnemyList.size(), std::size_t(climb.maxSpawnCount));
  EXPECT_EQ(climb.spawnCount, climb.maxSpawnCount);
  // Goes through a copy, since enemies leave UseList as they fall.
  for (const auto& enemy : Spawner::List(Spawner::instance().UseList)) {
    enemy->currentHp = 1;
    enemy->TakeDamage(player().ability, nullptr, 0, 0);
  }
  // Only as many return as the stage still needs. With 8 at once and 10 kills to the next stage,
  // for example, 2 come back and spawnCount ends at 10.
  game.WaitUntil([&] { return Live() == std::size_t(climb.nextStageCondition - climb.maxSpawnCount); }, 10,
                 "the returns");
  EXPECT_EQ(climb.spawnCount, climb.nextStageCondition);

  driver::KillUntil(game, [&] { return bool(climb.currentBoss); });
  EXPECT_TRUE(climb.boss);
  // Stages count from 0, so maxStage - 1 is the last one, and its row describes the boss.
  EXPECT_EQ(climb.currentBoss->info->maxHealth,
            RowOfStage(table(), 5, climb.maxStage - 1).boss_info.maxHealth);
  ClearFloor();
  NextFloorBegins();

  // The sixth floor ends with its last kill.
  bool bossSeen = false;
  driver::KillUntil(game, [&] {
    // Remembers a boss seen at any look, because the flag may be down again by the time floor 7 is
    // reached.
    bossSeen = bossSeen || climb.boss;
    return tower().currentFloor == 7;
  });
  EXPECT_FALSE(bossSeen);
}

TEST_F(Trials, TheExitWaitsForTheWholeChangeOfFloor) {
  Enter();
  driver::KillUntil(game, [] { return run().clear; });
  // From the last kill to the start of the next floor the exit must not even ask its question.
  // Leaving in between could cut the reward short.
  modes().DungeonExit();
  EXPECT_FALSE(GameSystem::instance().alertManager.buttonAlert_on);
  game.WaitUntil([] { return tower().currentFloor == 2; }, 10, "the reward");
  ASSERT_TRUE(run().switching());
  // The reward has been paid and clear is down again, but the floor is still changing. The exit
  // therefore can't go by clear alone.
  ASSERT_FALSE(run().clear);
  modes().DungeonExit();
  EXPECT_FALSE(GameSystem::instance().alertManager.buttonAlert_on);
  // The climb goes on where the character stands, as hurt as it is.
  Ability& hero = player().ability;
  // Half the health and the present position serve as marks: a new floor neither heals the
  // character nor moves it.
  hero.currentHp = hero.maxHp / 2;
  const engine::Vec3 standing = player().object().position();
  NextFloorBegins();
  EXPECT_LT(hero.currentHp, hero.maxHp);
  EXPECT_LT(engine::Distance(player().object().position(), standing), 0.01f);
  // Only the counters of the floor start again, with a full first group of enemies.
  EXPECT_EQ(run().currentStage, 0);
  EXPECT_EQ(run().killCount, 0);
  EXPECT_EQ(run().spawnCount, run().maxSpawnCount);
  modes().DungeonExit();
  EXPECT_TRUE(GameSystem::instance().alertManager.buttonAlert_on);
}

TEST_F(Trials, TheTopFloorPaysAndLeavesAndNothingIsAboveIt) {
  // The table's last index is the top floor. Clearing it sets both floors to Rows(), which has no
  // row any more, so the lobby has to show its top page instead of the floor's details.
  const int top = Rows() - 1;
  Climbed(top, top);
  Invincible();
  Enter();
  ClearFloor();
  ExpectBackOnTheField();
  EXPECT_EQ(LastToast(), Localize("WeekDungeon_0"));
  EXPECT_EQ(Held(kPieces), table().at(top).reward.count);
  EXPECT_EQ(std::pair(tower().currentFloor, tower().maxFloor), std::pair(Rows(), Rows()));

  OpenLobby();
  EXPECT_TRUE(game.Visible("trials/top"));
  EXPECT_FALSE(game.Visible("trials/detail"));
  tower().EnterDungeon();
  EXPECT_EQ(LastToast(), Localize("WeekDungeon_0"));
  EXPECT_FALSE(maps().isDungeon);
}

TEST_F(Trials, TheEndOfAFloorLeavesOfflineWithoutItsRewardAndAtNightOrWithoutAClockWithIt) {
  // The trouble strikes after the last kill and before the reward. Without a connection the floor
  // isn't counted; without the server's clock, or in the closed hours, the floor and its reward
  // are kept but the climb ends.
  const struct {
    std::function<void()> strike;
    std::string toast;
    int floor;
  } cases[] = {
      {[] { device::Current().host.internetReachable = [] { return false; }; }, "Artifact_1", 1},
      {[&] { game.network().On(backend::call::kServerTime).Fail(500).Always(); }, "Data_4", 2},
      {[&] { SkipToKoreaHour(3); }, "LimitTower_4", 2},
  };
  for (const auto& [strike, toast, floor] : cases) {
    SetFloors(1, 1);
    const std::int64_t held = Held(kPieces);
    Enter();
    driver::KillUntil(game, [] { return run().clear; });
    strike();
    ExpectBackOnTheField();
    // Restores connection and network, and noon further down leaves the closed hours, so that the
    // next case can enter.
    device::Current().host.internetReachable = [] { return true; };
    game.network().Clear();
    EXPECT_EQ(LastToast(), Localize(toast));
    EXPECT_EQ(tower().currentFloor, floor);
    EXPECT_EQ(Held(kPieces) - held, floor == 2 ? table().at(1).reward.count : 0) << toast;
    SkipToKoreaHour(12);
  }
}

TEST_F(Trials, TheLobbyAndTheSweepRefuseBeforeAnythingIsSpent) {
  SetFloors(1, 1);
  OpenLobby();
  game.Tap("trials/detail/sweep");
  EXPECT_EQ(LastToast(), Localize("최대층이 2층 이상일때만 소탕이 가능합니다"));
  SetFloors(12, 12);
  game.Tap("trials/detail/sweep");
  EXPECT_EQ(LastToast(), Localize("이미 최대층에 도달했습니다"));

  // 11 floors lie between 1 and 12, so 11 is the highest count and costs 22 diamonds.
  SetFloors(1, 12);
  game.Tap("trials/detail/sweep");
  EXPECT_EQ(game.Text("trialsSweep/keypad/t_Number"), "0");
  const struct {
    std::vector<int> keys;
    // The count carries over from one case to the next. Key 15 clears, 16 drops the last digit, 17
    // takes the highest count, and 11 and 10 add and take away one. So 5 and 3 make 53, which is
    // held at 11; 16 turns the 5 into 0, and later 11 into 1.
    std::string count, cost;
  } typing[] = {{{14}, "11", "22"}, {{15, 5, 3}, "11", "22"}, {{15, 5}, "5", "10"},
                {{16}, "0", "0"},   {{11, 11, 10}, "1", "2"}, {{17, 16}, "1", "2"}};
  for (const auto& [keys, count, cost] : typing) {
    for (const int key : keys) game.Tap("trialsSweep/keypad/key/" + std::to_string(key));
    EXPECT_EQ(game.Text("trialsSweep/keypad/t_Number"), count);
    EXPECT_EQ(game.Text("trialsSweep/t_ConsomeDiamond"), cost);
  }
  game.Tap("trialsSweep/keypad/key/15");
  game.Tap("trialsSweep/ok");
  EXPECT_EQ(LastToast(), Localize("Boss_43"));

  game.Tap("trialsSweep/keypad/key/17");
  // One diamond short of the 22 for 11 floors. The sweep is refused before it starts, and nothing
  // is taken.
  SetDiamonds(21);
  game.Tap("trialsSweep/ok");
  EXPECT_EQ(LastToast(), Localize("다이아몬드가 부족합니다"));
  EXPECT_FALSE(game.Visible("trialsSweep") || game.Visible("trialsSweepProgress"));
  EXPECT_EQ(Diamonds(), 21);

  SetDiamonds(22);
  tower().Sweep(11);
  game.Wait(5.2);
  game.WaitForReplies();
  // 11 floors up from 1 is 12, for all 22 diamonds.
  EXPECT_EQ(std::tuple(tower().currentFloor, Diamonds(), Held(kPieces)),
            std::tuple(12, 0, SweepPieces(table(), 1, 11)));
  EXPECT_EQ(game.Text("trialsSweepResult/t_ClearTitle"), "시련의 탑 11회 소탕 완료");
  game.Back();

  // The hours of the boards' count, and no network before them.
  game.Back();
  SkipToKoreaHour(4);
  driver::OpenLobby(game, "trials");
  EXPECT_EQ(LastToast(), Localize("LimitTower_4"));
  EXPECT_FALSE(game.Visible("trials"));
  device::Current().host.internetReachable = [] { return false; };
  tower().Open();
  // It is still a closed hour, yet the toast is the one about the network, so the connection is
  // checked first.
  EXPECT_EQ(LastToast(), Localize("Artifact_1"));
  device::Current().host.internetReachable = [] { return true; };
}

TEST_F(Trials, TheRecommendedPowerIsOfTheBossOnItsFloorsAndOfTheEnemyElsewhere) {
  const double tenth = 0.1;
  // Floor 10 ends with a boss and floor 11 does not, so the two cover both sources of the figure.
  for (const int floor : {10, 11}) {
    Climbed(floor, floor);
    OpenLobby();
    const ChoiceTowerDB::ChoiceTower& row = table().at(floor);
    const bool bossFloor = floor == 10;
    EXPECT_EQ(game.Visible("trials/detail/boss"), bossFloor);
    const Enemy& toBeat = bossFloor ? row.boss_info : row.enemy_info;
    // The lobby recommends a tenth of the computed combat power, written in the game's number
    // format.
    EXPECT_EQ(game.Text("trials/detail/t_Recommend_CP"),
              GameSystem::TranslateNumber(tenth * EnemyDetails::GetCombatPower(toBeat)));
    EXPECT_GT(EnemyDetails::GetCombatPower(toBeat), 0);
    game.Back();
  }
}

TEST_F(Trials, ASweepRunsAloneAndPaysOnlyWhatStillHoldsAtItsEnd) {
  Climbed(1, 4);
  SetDiamonds(6);
  OpenLobby();
  const std::size_t writes = BoardWrites();
  tower().Sweep(3);
  game.Wait(2);
  tower().Sweep(3);
  // The price is held when the sweep starts but not when it ends: 5 of 6 diamonds are left. The
  // amount is checked again at the end, so nothing is paid, gained or sent.
  GoodsManager::instance().Goods_Decrease(Goods::Diamond, 1, true);
  game.Wait(3.2);
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("다이아몬드가 부족합니다"));
  EXPECT_EQ(std::tuple(tower().currentFloor, Diamonds(), Held(kPieces)), std::tuple(1, 5, 0));
  EXPECT_EQ(BoardWrites(), writes);

  // One at a time: the second start, while the first runs, is refused and pays nothing. The sweep pays
  // pieces, whatever the floors' own rewards are.
  const EtcItems reward = std::exchange(table().at(2).reward.type, EtcItems::골드);
  SetDiamonds(6);
  tower().Sweep(3);
  game.Wait(1);
  tower().Sweep(3);
  game.Wait(4.2);
  game.WaitForReplies();
  // Waits for the length of another sweep, in case the second call has started one after all.
  game.Wait(5.2);
  game.WaitForReplies();
  table().at(2).reward.type = reward;
  EXPECT_EQ(std::tuple(tower().currentFloor, Diamonds(), Held(kPieces)),
            std::tuple(4, 0, SweepPieces(table(), 1, 3)));
  // One write for three floors and two calls: the sweep sends its final floor once.
  EXPECT_EQ(BoardWrites(), writes + 1);
}

TEST_F(Trials, TheOpenLobbyRedrawsAfterAnUploadOfAnyBoard) {
  Climbed(2, 4);
  OpenLobby();
  EXPECT_EQ(game.Text("trials/detail/t_Title"), Localize("LimitTower_1", 2));
  // Changed behind the open lobby, which shows the new floor only when the upload of another
  // tower's board makes it redraw.
  tower().currentFloor = 3;
  DataManager::instance().DungeonRankingUpdate(static_cast<int>(DungeonRankingType::천공의탑), false);
  game.WaitForReplies();
  EXPECT_EQ(game.Text("trials/detail/t_Title"), Localize("LimitTower_1", 3));
  EXPECT_FALSE(game::LoadingManager::instance().on);
}

TEST_F(Trials, TheTowerAppliesTheShadowPreferenceWhenAsked) {
  Enter();
  // Level 1 turns the ground shadows off and 0 turns them on. The stored value takes effect when
  // ShadowSetting is called, so it is saved first.
  for (const int level : {1, 0}) {
    storage::Save(storage::kPreferences, "ShadowSetting", level);
    run().ShadowSetting();
    EXPECT_EQ(engine::Use<engine::Graphics>().groundShadows, level != 1);
  }
}

}  // namespace
}  // namespace game
