/*
 * Plays the sky tower against the local server: entry, waves and boss, the clear and its
 * countdown, the time limit, the way back to the field and the upload of the best floor. The
 * fixture reaches the tower through the tower manager, which keeps the current and best floor, and
 * through the run, which exists only while a tower map is up. Tests set the invitations and the
 * server's clock first, enter through the lobby, and then let the game step until a condition
 * holds. Clearing a floor raises currentFloor at once, before the countdown to the next one ends,
 * and several checks rest on that order.
 */
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/enemy_health_bar.h"
#include "game/save/data_manager.h"
#include "game/save/save_paths.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/world/floor_dbs.h"
#include "game/tables/world/map_db.h"
#include "game/world/maps/teleport_manager.h"
#include "game/world/modes/lobby.h"
#include "game/world/modes/sky_tower/limit_tower_info.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"
#include "platform/backend/boards.h"
#include "platform/backend/client.h"
#include "platform/engine/scenes.h"
#include "platform/storage/storage.h"
#include "platform/text/date_time.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/mode_test.h"

namespace game {
namespace {

constexpr EtcItems kInvitation = EtcItems::비상의탑초대장;

class SkyTowerRules : public support::ModeTest {
 protected:
  static LimitTowerManager& tower() { return LimitTowerManager::instance(); }
  // Usable only while a tower map is up: it dereferences the run, and the cast throws if the run
  // is of another mode.
  static LimitTower_Info& run() { return dynamic_cast<LimitTower_Info&>(*modes().run); }
  static std::vector<LimitTowerDB::LimitTower>& floors() { return LimitTowerDB::instance().limitTowers; }

  // Sets the count exactly, whatever is held, so an entry that spends one leaves count - 1.
  void GiveInvitations(int count) { bag().EtcItem_Incerease(kInvitation, count - Held(kInvitation), true); }
  void Enter(int invitations) {
    GiveInvitations(invitations);
    driver::EnterMode(game, "skyTower", "skyTower/detail/enter");
  }
  void ClearFloor() {
    // Remembered before the fight, because the clear itself moves currentFloor on. The helper
    // returns as soon as that happens, so the clear window and its countdown may still be to come.
    const int floor = tower().currentFloor;
    driver::KillUntil(game, [&] { return tower().currentFloor > floor; });
  }
  // Moves the server's clock on to the next time that it is this hour and minute in Korea.
  void SetKoreaTime(int hour, int minute) {
    // The day is cut in Korean time, nine hours ahead of UTC, and the shift is taken off again
    // before the server is set.
    constexpr std::int64_t kDay = 86'400'000, kKorea = 9 * 3'600'000;
    const std::int64_t now = game.utcMilliseconds() + kKorea;
    std::int64_t at = now / kDay * kDay + (hour * 60 + minute) * 60'000;
    // The clock never goes back. At 14:00 in Korea a request for 02:59 finds that today's has
    // passed and takes tomorrow's, while 15:00 stays today.
    if (at < now) at += kDay;
    game.server().SetTime(at - kKorea);
  }
  std::string OwnScore() {
    const backend::Reply reply = backend::Client::instance().Call(backend::GetOwnBoardEntry("sky-tower"));
    // A failed call gives its status code as the text, so a test can expect "404" for an account
    // without an entry.
    return reply.IsSuccess() ? backend::BoardEntries(reply).at(0).score : reply.StatusCode();
  }
  // Strikes the character until it falls, with a blow that no armour stops.
  void FellByTheWave() {
    EnemyController& enemy = *Spawner::instance().UseList.at(0);
    // info points at the floor table's own row, as the waves test shows by comparing addresses.
    // The raised damage therefore holds for every enemy that shares the row, not only for this
    // one.
    enemy.info->damage = 1e15;
    game.WaitUntil(
        [&] {
          player().ability.TakeDamage(enemy);
          return player().deathOn;
        },
        1, "the fall");
  }
  void LeaveByTheExit() {
    game.Tap("hud/mode/exit");
    game.Tap("confirm/ok");
    ExpectBackOnTheField();
  }
};

TEST_F(SkyTowerRules, TheLobbyShowsTwoFloorsBelowAndThoseThatAreLeftAbove) {
  // The last floor offered is top - 1: there the row above, which would be top, is already hidden,
  // and at top itself the detail gives way to the top notice.
  const int top = static_cast<int>(floors().size());
  struct Case {
    int floor;
    // From the top down: three above, the current one, two below.
    std::array<bool, 6> rows;
  };
  const Case cases[] = {
      {1, {true, true, true, true, false, false}},
      {2, {true, true, true, true, true, false}},
      {top - 1, {false, false, false, true, true, true}},
      {top, {false, false, false, false, true, true}},
  };
  driver::OpenLobby(game, "skyTower");
  for (const Case& c : cases) {
    tower().currentFloor = c.floor;
    tower().Refresh();
    game.Step();
    for (int row = 0; row < 6; ++row) {
      // Row r stands for floor c.floor + 3 - r. On floor 1, rows 4 and 5 would be floors 0 and -1,
      // so they stay hidden.
      EXPECT_EQ(game.Visible(fmt::format("skyTower/floors/{}", row)), c.rows[row]) << c.floor << " " << row;
    }
    const bool left = c.floor < top;
    EXPECT_EQ(game.Visible("skyTower/detail"), left) << c.floor;
    EXPECT_EQ(game.Visible("skyTower/top"), !left) << c.floor;
    if (left) {
      EXPECT_EQ(game.Text("skyTower/floors/3/t_Floor"), Localize("LimitTower_2", c.floor));
      EXPECT_EQ(game.Text("skyTower/detail/t_Title"), Localize("SkyTower_18", c.floor));
    }
    if (c.rows[4]) EXPECT_EQ(game.Text("skyTower/floors/4/t_Floor"), Localize("LimitTower_2", c.floor - 1));
  }
}

TEST_F(SkyTowerRules, DifficultyComparesTheOwnPowerWithTheRecommended) {
  struct Case {
    std::int64_t own;
    double recommended;
    const char* label;
  };
  // Exactly twice the recommended is between the two.
  const Case cases[] = {{201, 100, "WeekDungeon_6"},
                        {200, 100, "WeekDungeon_7"},
                        {101, 100, "WeekDungeon_7"},
                        {100, 100, "WeekDungeon_8"},
                        {0, 100, "WeekDungeon_8"}};
  ui::Text label{MainScreen(), "testDifficulty"};
  // Both limits are strict: 201 against 100 is more than double, 200 falls in the middle, and 100
  // against 100 gets the same label as 0.
  for (const Case& c : cases) {
    CombatPowerManager::instance().combatPower = c.own;
    ShowDifficulty(label, c.recommended);
    EXPECT_EQ(label.text, Localize(c.label)) << c.own;
  }

  // The tint draws its line elsewhere than the label: equal power counts as enough, so 100 looks
  // like 50, and only 101 differs.
  CombatPowerManager::instance().combatPower = 100;
  const auto tintFor = [&](double recommended) {
    ShowRecommendedPower(label, recommended);
    return label.tint;
  };
  EXPECT_EQ(tintFor(100), tintFor(50));
  EXPECT_NE(tintFor(101), tintFor(100));
}

TEST_F(SkyTowerRules, EntryIsRefusedInTheNightWithoutInvitationsAndInAFightAndSpendsNothing) {
  struct Case {
    int hour, minute;
    const char* refusal;
  };
  // The closed hours run from 03:00 up to but not including 05:00, and each bound is tried from
  // both sides.
  const Case hours[] = {{2, 59, nullptr}, {3, 0, "SkyTower_0"}, {4, 59, "SkyTower_0"}, {5, 0, nullptr}};
  for (const Case& c : hours) {
    // Filled up each round, because an admitted entry spends one and the checks expect to start
    // from 2.
    GiveInvitations(2);
    SetKoreaTime(c.hour, c.minute);
    driver::OpenLobby(game, "skyTower");
    game.Tap("skyTower/detail/enter");
    if (c.refusal) {
      EXPECT_EQ(LastToast(), Localize(c.refusal));
      EXPECT_EQ(Held(kInvitation), 2);
      EXPECT_FALSE(maps().isDungeon);
      game.Back();
      continue;
    }
    game.WaitUntil([] { return modes().run && !player().allStop; }, 10, "the tower");
    EXPECT_EQ(Held(kInvitation), 1) << c.hour;
    LeaveByTheExit();
  }

  // Entry asks the server for the time, and without an answer it is refused. Only this attempt
  // meets the fault: the entry further down gets through.
  game.network().On(backend::call::kServerTime).Fail(500);
  driver::OpenLobby(game, "skyTower");
  game.Tap("skyTower/detail/enter");
  EXPECT_EQ(LastToast(), Localize("Data_4"));

  // The lobby is still open from the step before, so the same button is tapped again for each
  // further refusal.
  player().fighting = true;
  game.Tap("skyTower/detail/enter");
  EXPECT_EQ(LastToast(), Localize("Boss_29"));
  player().fighting = false;

  GiveInvitations(0);
  game.Tap("skyTower/detail/enter");
  EXPECT_EQ(LastToast(), Localize("SkyTower_8"));
  EXPECT_FALSE(maps().isDungeon);
  EXPECT_FALSE(game.Visible("mainMenu/entries/skyTower/alert"));

  // The alert follows the invitations held: one turns it on, and the entry that spends the last
  // turns it off.
  GiveInvitations(1);
  EXPECT_TRUE(game.Get<ui::Widget>("mainMenu/entries/skyTower/alert").active());
  while (BackStack::Count() > 0) game.Back();
  Enter(1);
  EXPECT_EQ(Held(kInvitation), 0);
  EXPECT_FALSE(game.Get<ui::Widget>("mainMenu/entries/skyTower/alert").active());
  LeaveByTheExit();

  // A second entry while the first is loading the tower spends nothing.
  GiveInvitations(2);
  driver::OpenLobby(game, "skyTower");
  // Both calls go to the manager with no frame between them, so the second comes before the first
  // can have finished loading. Of the two invitations one must be left.
  tower().EnterDungeon();
  tower().EnterDungeon();
  game.WaitUntil([] { return modes().run && !player().allStop; }, 10, "the tower");
  EXPECT_EQ(Held(kInvitation), 1);
  LeaveByTheExit();
}

TEST_F(SkyTowerRules, TheStartStopsAllAutomaticMovementAndNoTeleportLeadsOutOfTheTower) {
  GiveInvitations(1);
  tracker().AutoMove(true, 0);
  // Makes sure that the movement really is on; otherwise finding it off inside the tower would
  // prove nothing.
  ASSERT_TRUE(tracker().mainQuestAutoMove);
  maps().AutoMove(20, false);
  ASSERT_TRUE(maps().autoMove);
  driver::EnterMode(game, "skyTower", "skyTower/detail/enter");
  EXPECT_FALSE(tracker().mainQuestAutoMove || tracker().autoMove || maps().autoMove);
  EXPECT_FALSE(game.Reachable("hud/teleport/button"));
  // The button is out of reach, so the manager is called directly to show that it refuses by
  // itself as well.
  TeleportManager::instance().Teleport();
  EXPECT_EQ(LastToast(), Localize("Map_114"));
  game.Wait(1);
  EXPECT_TRUE(engine::FindScene("LimitTower"));
  LeaveByTheExit();
}

TEST_F(SkyTowerRules, TheWayBackLeadsToTheFieldItCameFromWithoutSavingItAgain) {
  driver::GoToMap(game, 6);
  Enter(1);
  // Had the way back saved the map, this would be 6 again.
  storage::Save(data().characterSaveFile, "CurrentMap", 0);
  LeaveByTheExit();
  EXPECT_EQ(maps().currentMapCode, 6);
  EXPECT_TRUE(engine::FindScene(MapDB::instance().maps.at(6).mapScene));
  // The default of -1 tells a missing key from the 0 written above.
  EXPECT_EQ(storage::Load(data().characterSaveFile, "CurrentMap", -1), 0);
}

TEST_F(SkyTowerRules, OnceTheMapHasGoneNothingReachesIt) {
  Enter(3);
  LeaveByTheExit();
  ASSERT_FALSE(modes().run);
  // From here on each call comes after the run has gone, as a late callback might. None may crash,
  // load a map, open a window or spend an invitation; of the three, only the real entry took one.
  modes().EnemyKill(true);
  modes().DungeonExit();
  modes().PlayerDied();
  modes().Leave(false);
  tower().NextFloorStart();
  tower().Exit();
  tower().ExitOK();
  tower().LeaveDungeon(true);
  game.Wait(1);
  EXPECT_FALSE(maps().isMapLoading || game.Visible("confirm") || game.Visible("skyTowerClear"));
  EXPECT_EQ(Held(kInvitation), 2);
  ExpectBackOnTheField();
}

TEST_F(SkyTowerRules, WavesComeFromTheFloorsAboveAndTheBossIsAGiantOfTheLast) {
  tower().currentFloor = 10;
  const engine::Camera& camera = GameSystem::instance().mainCamera;
  // A copy taken before the entry, while camera refers to the live one. The last check compares
  // the two to see that the field's background has come back.
  const engine::Camera::Clear fieldClear = camera.clear;
  Enter(1);
  EXPECT_EQ(camera.clear, engine::Camera::Clear::Color);
  EXPECT_EQ(camera.clearColor, engine::kBlack);
  // On floor 10 the first wave uses row 10 of the table, the second row 11, and the boss comes
  // from row 11 as well.
  ASSERT_EQ(run().maxStage, 2);
  // Collects the table rows behind the living enemies, leaving out empty places in the list and
  // the dead. The pointers are compared by address, so an equal copy of a row would not pass.
  const auto spawned = [] {
    std::vector<const Enemy*> rows;
    for (const auto& enemy : Spawner::instance().UseList) {
      if (enemy && !enemy->death) rows.push_back(enemy->info);
    }
    return rows;
  };
  EXPECT_THAT(spawned(), testing::Each(&floors()[10].enemy_info));
  // Each also passes on an empty list, so the count shows that the wave is there in full.
  EXPECT_EQ(spawned().size(), run().maxSpawnCount);
  driver::KillUntil(game, [] { return run().currentStage == 1; });
  game.Step();
  EXPECT_THAT(spawned(), testing::Each(&floors()[11].enemy_info));

  driver::KillUntil(game, [] { return run().boss; });
  // The run announces the boss before it stands on the map, so the test waits for the enemy
  // itself.
  game.WaitUntil([] { return bool(run().currentBoss); }, 3, "the boss");
  EXPECT_EQ(run().currentBoss->info, &floors()[11].boss_info);
  EXPECT_TRUE(run().currentBoss->isBoss);
  EXPECT_TRUE(player().bossHealthBar.GetEnable());
  driver::KillUntil(game, [] { return run().clear; });
  EXPECT_FALSE(player().bossHealthBar.GetEnable());
  game.WaitUntil([&] { return game.Visible("skyTowerClear"); }, 5, "the clear");
  game.Tap("skyTowerClear/leave");
  ExpectBackOnTheField();
  EXPECT_EQ(camera.clear, fieldClear);
}

TEST_F(SkyTowerRules, OnlyANewBestIsPushedToTheBoardAndEachClearSetsTheAchievement) {
  // Refers to the value inside the table, so each check below reads it live. The search result is
  // used unchecked: the achievement has to exist.
  const std::int64_t& achievement =
      std::ranges::find(AchivementDB::instance().Achivements, Code(AchivementCategorie::천공의탑클리어),
                        &Achivement::id)
          ->value;
  // Clearing floor 4 leads to 5, still below the best of 7, so nothing goes to the board and its
  // entry stays missing. The achievement takes the floor just cleared, even when that is no new
  // best.
  tower().maxFloor = 7;
  tower().currentFloor = 4;
  Enter(1);
  ClearFloor();
  game.WaitForReplies();
  EXPECT_EQ(achievement, 4);
  EXPECT_EQ(tower().maxFloor, 7);
  EXPECT_EQ(OwnScore(), "404");
  // The only invitation was spent on the way in, so no next floor can start and the run ends by
  // itself.
  game.WaitUntil([] { return !maps().isDungeon; }, 10, "the end of the invitations");

  tower().currentFloor = 7;
  Enter(1);
  ClearFloor();
  game.WaitForReplies();
  EXPECT_EQ(achievement, 7);
  EXPECT_EQ(tower().maxFloor, 8);
  // The board holds the floor reached, not the one cleared: clearing 7 gives 8.
  EXPECT_EQ(OwnScore(), "8");
  ExpectBackOnTheField();
  // The new best has to be in the save already, since a crash gives no later chance to write it.
  CrashAndReturn();
  EXPECT_EQ(tower().maxFloor, 8);
  EXPECT_EQ(tower().currentFloor, 8);
}

TEST_F(SkyTowerRules, TheClockEndsAFloorWithoutRewardButWaitsForAFallenCharacter) {
  for (const bool fall : {false, true}) {
    Enter(2);
    // With the enemies stopped and automatic fighting off, nothing is killed, so only the clock
    // can end the floor.
    Spawner::instance().StopAll(true);
    tracker().questAutoFighting = false;
    // The floor lasts 60 seconds, so after 59 the clock shows 1.
    game.Wait(59);
    EXPECT_TRUE(maps().isDungeon);
    EXPECT_EQ(game.Text("hud/runClock/t_TimeCount"), Localize("GuildWar_14", 1));
    if (fall) {
      FellByTheWave();
      // Takes the time past 60 seconds: without the wait for the fallen character the run would
      // have ended by now.
      game.Wait(1.5);
      EXPECT_TRUE(maps().isDungeon) << "the clock waits while the character lies dead";
    } else {
      game.WaitUntil([] { return !maps().isDungeon; }, 2, "the end of the time");
      EXPECT_EQ(LastToast(), Localize("SkyTower_6") + " " + Localize("SkyTower_7", 1));
    }
    ExpectBackOnTheField();
    EXPECT_FALSE(game.Visible("death"));
    EXPECT_EQ(tower().currentFloor, 1);
    // No clear, no stones; and the floor stays at 1, so it has to be fought again.
    EXPECT_EQ(Held(EtcItems::비상의돌), 0);
    EXPECT_EQ(Held(kInvitation), 1);
  }
}

TEST_F(SkyTowerRules, TheCountdownLeadsToTheNextFloorWhichTheExitOrTheNightCanStop) {
  Enter(4);
  ClearFloor();
  // The map still names the floor just cleared, although currentFloor has already moved on to 2.
  EXPECT_EQ(game.Text("hud/map/t_MapName"), Localize("LimitTower_2", 1));
  std::vector<std::string> seen;
  game.WaitUntil(
      [&] {
        const std::string& text = game.Text("skyTowerClear/t_AutoStart");
        // Records the text only when it changes, so the many frames of one second leave a single
        // entry, and a skipped or repeated number would show.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        return !run().clear;
      },
      7, "the next floor");
  std::vector<std::string> countdown;
  for (int left = 5; left >= 0; --left) countdown.push_back(Localize("SkyTower_4", left));
  EXPECT_EQ(seen, countdown);
  // Of four invitations one went on the entry and one on the next floor; the countdown spends it,
  // not the clear.
  EXPECT_EQ(Held(kInvitation), 2);
  game.WaitUntil([] { return !player().allStop; }, 1, "the new floor");
  EXPECT_EQ(game.Text("hud/map/t_MapName"), Localize("LimitTower_2", 2));

  // The pop-up's way out, while it counts.
  ClearFloor();
  game.Wait(2);
  game.Tap("skyTowerClear/leave");
  ExpectBackOnTheField();
  EXPECT_EQ(tower().currentFloor, 3);
  // Leaving during the countdown keeps the invitation that the next floor would have taken, while
  // the cleared floor still counts.
  EXPECT_EQ(Held(kInvitation), 2);

  Enter(2);
  ClearFloor();
  // Set only after the clear, so that the night begins while the countdown runs. At 04:59 almost a
  // minute of closed hours is left, enough for its five seconds.
  SetKoreaTime(4, 59);
  game.WaitUntil([] { return !maps().isDungeon; }, 7, "the refusal");
  EXPECT_EQ(LastToast(), Localize("SkyTower_0"));
  ExpectBackOnTheField();
  EXPECT_EQ(tower().currentFloor, 4);
  EXPECT_EQ(Held(kInvitation), 1);
  // One stone for each of the three floors cleared in this test.
  EXPECT_EQ(Held(EtcItems::비상의돌), 3);
}

TEST_F(SkyTowerRules, WithoutAnEntryTheBoardShowsTheFloorAndAFailureClosesNothing) {
  // Noon keeps the entry and the checks well away from the closed hours.
  SetKoreaTime(12, 0);
  Enter(1);
  ClearFloor();
  ExpectBackOnTheField();
  // A floor that differs from the board's 2 shows where the score comes from: the server's entry
  // while there is one, and this floor once the season has ended.
  tower().currentFloor = 1234;
  driver::OpenLobby(game, "skyTower");
  game.WaitForReplies();
  EXPECT_EQ(game.Text("skyTower/board/t_Rank"), Localize("Illusion_23", 1));
  EXPECT_EQ(game.Text("skyTower/board/t_Score"), "2");
  game.Tap("skyTower/board/rankingList/0");
  EXPECT_EQ(LastToast(), Localize("Guild_26"));
  game.Back();

  // A new season: the own entry has gone, and an empty board keeps the rows that were shown.
  EXPECT_EQ(game.server().Operate().EndSeason("sky-tower"), 1);
  driver::OpenLobby(game, "skyTower");
  game.WaitForReplies();
  EXPECT_EQ(game.Text("skyTower/board/t_Rank"), Localize("Illusion_22"));
  EXPECT_EQ(game.Text("skyTower/board/t_Nickname"), DataManager::instance().familyName);
  EXPECT_EQ(game.Text("skyTower/board/t_Score"), "1,234");
  EXPECT_EQ(game.Text("skyTower/board/rankingList/0/t_score"), "2");
  // The end of a season clears the board's entry but leaves the own best floor alone.
  EXPECT_EQ(tower().maxFloor, 2);
  game.Back();

  // Failing to fetch the own entry must neither close the lobby nor raise the ranking's message.
  game.network().On(backend::call::kOwnBoardEntry).Fail(500);
  driver::OpenLobby(game, "skyTower");
  game.WaitForReplies();
  EXPECT_TRUE(game.Visible("skyTower"));
  EXPECT_NE(LastToast(), Localize("Ranking_1"));
}

TEST_F(SkyTowerRules, AModeUploadBeforeTheAccountHasARowInsertsTheRowFirst) {
  // The account must start without a row id, or the upload would not have to insert anything.
  ASSERT_FALSE(storage::KeyExists(DataManager::instance().rankingSaveFile, kRowIdKey));
  SetKoreaTime(12, 0);
  Enter(1);
  ClearFloor();
  game.WaitForReplies();
  EXPECT_TRUE(storage::KeyExists(DataManager::instance().rankingSaveFile, kRowIdKey));
  EXPECT_EQ(OwnScore(), "2");
  const std::vector<backend::Cell> rows =
      backend::Client::instance().Call(backend::GetOwnRows("Ranking", 10)).Rows();
  // Exactly one: the upload of the score and that of the account must not each insert a row.
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0]["Level"].AsInt(), 60);
}

TEST_F(SkyTowerRules, TheAccountUploadTurnsTheOverlayOffWhateverItsReply) {
  LoadingManager& overlay = LoadingManager::instance();
  overlay.Loading_On();
  // The call succeeds but its body holds no time, a different path from the failed call below.
  game.network().On(backend::call::kServerTime).Answer({.body = json::Object()});
  DataManager::instance().RankingUpdate();
  game.WaitForReplies();
  EXPECT_FALSE(overlay.on);

  overlay.Loading_On();
  game.network().On(backend::call::kServerTime).Fail(500);
  DataManager::instance().RankingUpdate();
  game.WaitForReplies();
  EXPECT_FALSE(overlay.on);
  EXPECT_EQ(LastToast(), Localize("Data_4"));

  // Past the time, a fault is the save's or the game's, not the clock's: it is reported.
  overlay.Loading_On();
  storage::Save(DataManager::instance().rankingSaveFile, kRowIdKey, 5);
  DataManager::instance().RankingUpdate();
  game.WaitForReplies();
  EXPECT_FALSE(overlay.on);
  // Exactly one fault is expected, and its text must name the key whose saved value was replaced
  // above.
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr(std::string(kRowIdKey))));
}

}  // namespace
}  // namespace game
