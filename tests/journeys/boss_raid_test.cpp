/*
 * Plays boss raids from the lobby through the fight to the rewards, and the sweep that pays for
 * fights without fighting them. An entry spends an invitation and starts a run with the boss's
 * entrance; its fall opens the clear popup, which pays and then re-enters after a countdown, or
 * ends the run when the next fight is refused. The helpers follow these phases and are called in
 * that order: Enter, FellTheBoss, WaitForTheNextFight. Stock, clear flags and daily counts sit in
 * shared tables and managers, where the tests write them directly.
 */
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/enemy_details.h"
#include "game/combat/enemies/enemy_health_bar.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/feature_links.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/camera_controller.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/world/modes/boss_raid/boss_manager.h"
#include "game/world/modes/boss_raid/boss_map_info.h"
#include "platform/backend/client.h"
#include "platform/engine/environment.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/mode_test.h"

namespace game {
namespace {

constexpr EtcItems kInvitation = EtcItems::보스초대장;
constexpr EtcItems kSweepScroll = EtcItems::보스소탕권;
// Positions in the list, which are the boss codes.
constexpr int kForestKing = 0, kKraken = 1, kBelgross = 4, kDisperion = 6;
// A roll of 0 to 100 that wins every chance, and one that wins none.
constexpr int kLucky = 0, kUnlucky = 100;

class BossRaid : public support::ModeTest {
 protected:
  static BossManager& raid() { return BossManager::instance(); }
  static BossMonsterDB::BossMonster& Row(int code) { return BossMonsterDB::instance().bossMonsters.at(code); }
  // Valid only during a boss raid: a run of another type makes the cast throw, and without a run
  // there is nothing to dereference. The waits therefore test modes().run first.
  static BossMap_Info& run() { return dynamic_cast<BossMap_Info&>(*modes().run); }
  static std::int64_t Achieved(AchivementCategorie category) {
    return AchivementDB::instance().Achivements.at(Code(category)).value;
  }

  // Brings the stock to an exact number by adding the difference, whatever the bag held. Going
  // from 5 to 0 adds -5.
  void Stock(EtcItems item, int count) { bag().EtcItem_Incerease(item, count - Held(item), true); }
  bool MenuDotLit() { return game.Get("mainMenu/entries/bossRaid/alert").active(); }
  // The day's boss mission takes more than one count.
  static void RoomForMissions() {
    DailyMissionDB::instance().dailymissions.at(Code(DailyMissionType::보스토벌)).condition = 10;
  }
  static int DailyMissions() {
    return DailyMissionDB::instance().dailymissions.at(Code(DailyMissionType::보스토벌)).value;
  }
  std::vector<server::PlayLogEntry> Logged(std::string title) {
    // An entry may still be on its way to the server, so the replies are awaited before the log is
    // asked.
    game.WaitForReplies();
    return game.server().Operate().PlayLog({.title = std::move(title)});
  }
  // The upper end of the range is open: 0 to 101 stands for rolls of 0 to 100.
  void RollAlways(int roll) { game.app().random().Fix(0, 101, roll); }

  void OpenAt(int code) {
    driver::OpenLobby(game, "bossRaid");
    game.Tap("bossRaid/bosses/" + std::to_string(code));
  }
  // Into the fight, once the boss's entrance is over.
  void Enter(int code = kForestKing) {
    OpenAt(code);
    game.Tap("bossRaid/detail/enter");
    WaitForTheFight();
  }
  void WaitForTheFight() {
    // The run exists before its boss does, and the boss is held still by allstop during the
    // entrance, so the three are tested in this order.
    game.WaitUntil([] { return modes().run && run().currentBoss && !run().currentBoss->allstop; }, 15,
                   "the boss's entrance");
  }
  void FellTheBoss() {
    driver::KillUntil(game, [&] { return game.Visible("bossClear"); });
  }
  // After the countdown of the clear popup.
  void WaitForTheNextFight() {
    // The clear flag stays set from the boss's fall until the re-entry. Waiting for it to drop
    // first keeps WaitForTheFight from taking the fallen boss for the new one.
    game.WaitUntil([] { return modes().run && !run().clear; }, 15, "the next fight");
    WaitForTheFight();
  }
  void Sweep(int count) {
    game.Tap("bossRaid/detail/sweep");
    // Types the number digit by digit, so 100 is pressed as 1, 0 and 0.
    for (char digit : std::to_string(count)) game.Tap(std::string("bossSweep/keypad/key/") + digit);
    game.Tap("bossSweep/ok");
  }
};

TEST_F(BossRaid, AClearPaysReentersByItselfLeavesAndIsThenSwept) {
  RollAlways(kLucky);
  // Four invitations cover the entry, one re-entry and a sweep of two; the five sweep tickets
  // leave three.
  Stock(kInvitation, 4);
  Stock(kSweepScroll, 5);
  EXPECT_TRUE(MenuDotLit());
  RoomForMissions();
  const BossMonsterDB::BossMonster& row = Row(kForestKing);
  const std::int64_t firstReward = Held(row.reward_1.type), secondReward = Held(row.reward_2.type);
  // Switched on beforehand, so that the check after the entry proves that entering turned it off.
  if (!player().autoCombat) player().AutoCombat();
  Enter();
  EXPECT_EQ(Held(kInvitation), 3);
  EXPECT_EQ(DailyMissions(), 1);
  // The fight starts by hand, under the arena's night sky.
  EXPECT_FALSE(player().autoCombat);
  EXPECT_TRUE(engine::Use<engine::Environment>().sky.stars);
  const auto entries = Logged("보스 토벌 입장");
  ASSERT_EQ(entries.size(), 1);
  // The log holds the key and not the displayed name, so it does not change with the language.
  EXPECT_EQ(entries[0].values["보스 이름"].AsText(), row.localizeKey);

  EXPECT_TRUE(player().bossHealthBar.GetEnable());
  FellTheBoss();
  // Whoever struck the last blow, the fallen boss's bar goes.
  EXPECT_FALSE(player().bossHealthBar.GetEnable());
  EXPECT_TRUE(row.clear);
  EXPECT_TRUE(storage::Load(data().playrecordSaveFile, row.clearSaveKey, false));
  EXPECT_EQ(Held(row.reward_1.type), firstReward + row.reward_1.count);
  EXPECT_EQ(Held(row.reward_2.type), secondReward + row.reward_2.count);
  EXPECT_EQ(game.Text("bossClear/t_ClearTitle"), Localize("Boss_63", row.name));
  EXPECT_EQ(Achieved(AchivementCategorie::도스토벌), 1);
  // The roll of 0 wins every chance, so all five rewards are paid, and the log joins them with
  // slashes as name and count.
  std::string paid = std::string(NameOf(row.reward_1.type)) + " " + std::to_string(row.reward_1.count);
  for (const Etcitem_Info* reward : {&row.reward_2, &row.reward_3, &row.reward_4, &row.reward_5})
    paid += "/" + std::string(NameOf(reward->type)) + " " + std::to_string(reward->count);
  const auto clears = Logged("보스 토벌 완료");
  ASSERT_EQ(clears.size(), 1);
  EXPECT_EQ(clears[0].values["보스 이름"].AsText(), row.localizeKey);
  EXPECT_EQ(clears[0].values["획득 보상"].AsText(), paid);

  // The re-entry spends an invitation, and counts no daily mission and writes no entry.
  WaitForTheNextFight();
  EXPECT_EQ(Held(kInvitation), 2);
  EXPECT_EQ(DailyMissions(), 1);
  EXPECT_EQ(Logged("보스 토벌 입장").size(), 1);
  EXPECT_FALSE(game.Visible("bossClear"));
  EXPECT_TRUE(game.Visible("hud/mode/exit"));
  // The fallen boss must have left the list before the next one joined it, or there would be two.
  EXPECT_EQ(Spawner::instance().UseList.size(), 1);

  FellTheBoss();
  EXPECT_EQ(Achieved(AchivementCategorie::도스토벌), 2);
  game.Tap("bossClear/bottomBar/leave");
  ExpectBackOnTheField();
  EXPECT_EQ(Held(kInvitation), 2);

  // The sweep pays what a clear pays, for an invitation and a sweep ticket each, and counts one daily
  // mission however many fights it pays.
  CrashAndReturn();
  // The tables are loaded anew after the crash, so the roll, the mission's goal and the row are
  // all set or fetched again. This time no chance is won, which leaves the certain reward alone.
  RollAlways(kUnlucky);
  RoomForMissions();
  const BossMonsterDB::BossMonster& reloaded = Row(kForestKing);
  EXPECT_TRUE(reloaded.clear);
  const std::int64_t before = Held(reloaded.reward_1.type);
  const int missions = DailyMissions();
  OpenAt(kForestKing);
  Sweep(2);
  EXPECT_TRUE(game.Visible("bossSweepProgress"));
  // Longer than the five seconds a sweep takes; its cost and reward move only at the end.
  game.Wait(5.5);
  EXPECT_EQ(game.Text("bossClear/t_ClearTitle"), Localize("Boss_38", 2));
  // A sweep has no run behind it, so there is nothing to leave or repeat.
  EXPECT_FALSE(game.Visible("bossClear/bottomBar"));
  EXPECT_EQ(Held(kInvitation), 0);
  EXPECT_EQ(Held(kSweepScroll), 3);
  // Three sweep tickets remain, but without an invitation the dot goes out.
  EXPECT_FALSE(MenuDotLit());
  // The certain reward of both fights is summed in a single tile.
  EXPECT_EQ(Held(reloaded.reward_1.type), before + 2 * reloaded.reward_1.count);
  EXPECT_FALSE(game.Visible("bossClear/rewards/slot/1"));
  ExpectTileShowsItsItem("bossClear/rewards/slot/0", reloaded.reward_1.type);
  EXPECT_EQ(Achieved(AchivementCategorie::보스소탕진행), 2);
  EXPECT_EQ(DailyMissions(), missions + 1);
  const auto sweeps = Logged("보스 소탕");
  ASSERT_EQ(sweeps.size(), 1);
  EXPECT_EQ(sweeps[0].values["소탕 횟수"].AsInt(), 2);
  EXPECT_EQ(sweeps[0].values["획득 보상"].AsText(),
            std::string(NameOf(reloaded.reward_1.type)) + " " + std::to_string(2 * reloaded.reward_1.count));
  game.Back();
  game.Wait(1);
  EXPECT_FALSE(game.Visible("bossClear"));
  EXPECT_TRUE(game.Visible("bossRaid"));
}

TEST_F(BossRaid, TheDifficultyScalesTheBossAndTheCertainRewardOnly) {
  RollAlways(kLucky);
  Stock(kInvitation, 1);
  const BossMonsterDB::BossMonster& row = Row(kKraken);
  OpenAt(kKraken);
  game.Tap("bossRaid/detail/difficulties/2");
  // Index 2 is the third difficulty. Each step above the first adds the row's multiple once, so a
  // multiple of 0.5 would double the health here. The row keeps its base values, and the scaled
  // boss is held in raid().currentBoss.
  EXPECT_EQ(raid().currentBoss.maxHealth, row.boss_info.maxHealth * (1 + 2 * row.healthMultiple));
  EXPECT_EQ(raid().currentBoss.def, row.boss_info.def * (1 + 2 * row.defMultiple));
  // A hundredth of the scaled boss's power, where other lobbies show a tenth.
  EXPECT_EQ(game.Text("bossRaid/detail/t_Recommend_CP"),
            GameSystem::TranslateNumber(0.01 * EnemyDetails::GetCombatPower(raid().currentBoss)));
  // The certain reward is paid three times at index 2, while the second one, which depends on a
  // roll, keeps its count.
  EXPECT_EQ(game.Text("bossRaid/detail/rewards/slot/0/count"), std::to_string(row.reward_1.count * 3));
  EXPECT_EQ(game.Text("bossRaid/detail/rewards/slot/1/count"), std::to_string(row.reward_2.count));

  const std::int64_t first = Held(row.reward_1.type), second = Held(row.reward_2.type);
  game.Tap("bossRaid/detail/enter");
  WaitForTheFight();
  // The boss in the arena must carry the scaled values of the lobby, not those of the row.
  EXPECT_EQ(run().currentBoss->info->maxHealth, raid().currentBoss.maxHealth);
  FellTheBoss();
  EXPECT_EQ(Held(row.reward_1.type), first + 3 * row.reward_1.count);
  EXPECT_EQ(Held(row.reward_2.type), second + row.reward_2.count);
  EXPECT_EQ(Achieved(AchivementCategorie::바톤토벌), 1);
}

TEST_F(BossRaid, AQuestToDefeatABossLeadsToItAndCountsItsFall) {
  Stock(kInvitation, 1);
  Quest& quest = Accept(SideQuest(0), {Quest_Type::보스토벌, kKraken, 1});
  FeatureLinks::Boss(kKraken);
  EXPECT_TRUE(raid().IsOpen());
  EXPECT_EQ(raid().currentBossCode, kKraken);
  EXPECT_TRUE(game.Visible("bossRaid/bosses/1/mark"));
  game.Tap("bossRaid/detail/enter");
  WaitForTheFight();
  // Entering alone must not count for the quest, only the fall does.
  EXPECT_EQ(quest.questCount, 0);
  FellTheBoss();
  EXPECT_EQ(quest.questCount, 1);
}

TEST_F(BossRaid, ALimitedBossRefusesAtItsCapUntilTheNextServerDay) {
  driver::ReachLevel(Row(kDisperion).levelLimit);
  Stock(kInvitation, 10);
  OpenAt(kDisperion);
  // The label shows the fights left, not those done: a count of 0 reads 3 / 3, and a count of 2
  // reads 1 / 3.
  EXPECT_EQ(game.Text("bossRaid/detail/daily/t_Count"), Localize("Boss_30") + "3 / 3");
  EXPECT_FALSE(game.Visible("bossRaid/detail/sweep") || game.Visible("bossRaid/detail/sweepLocked"));
  // Index 2 belongs to this boss. With one fight already counted, this entry is the second and the
  // re-entry the third and last.
  raid().dailyCounts[2].count = 1;
  game.Tap("bossRaid/detail/enter");
  WaitForTheFight();
  EXPECT_EQ(raid().dailyCounts[2].count, 2);
  // The count is already in the save when the fight starts, not first at the clear.
  EXPECT_EQ(storage::Load(data().playrecordSaveFile, "DisperionCount", 0), 2);

  // The re-entry counts the third fight; the one after it is refused, and the run ends.
  FellTheBoss();
  EXPECT_EQ(game.Text("bossClear/daily/t_Count"), Localize("Boss_30") + "1 / 3");
  WaitForTheNextFight();
  EXPECT_EQ(raid().dailyCounts[2].count, 3);
  FellTheBoss();
  game.WaitUntil([] { return !maps().isDungeon; }, 15, "the end of the run");
  EXPECT_EQ(LastToast(), Localize("Additional_413"));
  ExpectBackOnTheField();
  // Two fights were entered, so two of the ten invitations are gone; the refused one costs
  // nothing.
  EXPECT_EQ(Held(kInvitation), 8);

  OpenAt(kDisperion);
  game.Tap("bossRaid/detail/enter");
  EXPECT_EQ(LastToast(), Localize("Additional_412"));
  EXPECT_EQ(Held(kInvitation), 8);
  game.Back();

  // Only the opening of the lobby forgets them, on the next server day.
  game.SkipClock(24 * 3600);
  EXPECT_EQ(raid().dailyCounts[2].count, 3);
  OpenAt(kDisperion);
  EXPECT_EQ(raid().dailyCounts[2].count, 0);
  EXPECT_EQ(game.Text("bossRaid/detail/daily/t_Count"), Localize("Boss_30") + "3 / 3");
  game.Tap("bossRaid/detail/enter");
  WaitForTheFight();
  EXPECT_EQ(raid().dailyCounts[2].count, 1);
}

TEST_F(BossRaid, WithoutTheServersDateTheDailyCountsStayAsTheyAre) {
  driver::ReachLevel(Row(kDisperion).levelLimit);
  Stock(kInvitation, 1);
  raid().dailyCounts[2].count = 3;
  // The server's date cannot be read although a day has passed on the clock. If the lobby fell
  // back on the device's date, the count would return to 0 and the entry below would be let in.
  game.network().On(backend::call::kServerTime).Fail(500);
  game.SkipClock(24 * 3600);
  OpenAt(kDisperion);
  EXPECT_EQ(LastToast(), Localize("Data_4"));
  EXPECT_EQ(raid().dailyCounts[2].count, 3);
  game.Tap("bossRaid/detail/enter");
  EXPECT_EQ(LastToast(), Localize("Additional_412"));
  EXPECT_EQ(Held(kInvitation), 1);
}

TEST_F(BossRaid, TheLimitsHoldInEveryLanguageAndNoneOfTheFourIsSwept) {
  driver::ReachLevel(Row(kBelgross).levelLimit);
  Stock(kInvitation, 10);
  Stock(kSweepScroll, 10);
  BossMonsterDB::BossMonster& belgross = Row(kBelgross);
  // The boss gets the name it would have in another language. The limit must still be found, so it
  // cannot depend on the displayed name.
  belgross.name = belgross.boss_info.name = "贝尔格罗斯";
  // Marked as cleared, so that a missing sweep button can only come from the limit.
  belgross.clear = true;
  OpenAt(kBelgross);
  EXPECT_EQ(raid().currentLimit(), boss_raid::kBelgross);
  EXPECT_EQ(game.Text("bossRaid/detail/t_Recommend_CP"), "∞");
  EXPECT_FALSE(game.Visible("bossRaid/detail/sweep"));
  // Both calls go past the hidden button. Six seconds are longer than a sweep takes, so a late
  // payment would show in the checks below.
  raid().SweepButton();
  raid().Sweep(1);
  game.Wait(6);
  EXPECT_FALSE(game.Visible("bossSweep") || game.Visible("bossClear"));
  EXPECT_EQ(Held(kSweepScroll), 10);

  // Five fights use up this boss's day, and the refusal again leaves the invitations alone.
  raid().dailyCounts[3].count = 5;
  game.Tap("bossRaid/detail/enter");
  EXPECT_EQ(LastToast(), "벨그로스 일일 토벌 횟수가 모두 사용되었습니다.");
  EXPECT_EQ(Held(kInvitation), 10);
}

TEST_F(BossRaid, EveryWayOutLeavesOnceAlsoWithTheExitQuestionOpen) {
  // The four ways are confirming the question, falling, falling and then answering the question,
  // and clearing the boss and then asking to leave and to restart once more. Each must leave
  // exactly once, so that the four invitations last for exactly four entries.
  const std::function<void()> ways[] = {
      [&] { game.Tap("confirm/ok"); },
      [&] { Fall(); },
      [&] {
        Fall();
        GameSystem::instance().alertManager.OK();
      },
      [&] {
        FellTheBoss();
        EXPECT_FALSE(game.Visible("confirm"));
        game.Tap("bossClear/bottomBar/leave");
        raid().LeaveDungeon(false);
        raid().Restart();
      },
  };
  Stock(kInvitation, 4);
  for (const auto& leave : ways) {
    Enter();
    game.Tap("hud/mode/exit");
    EXPECT_TRUE(game.Visible("confirm"));
    leave();
    ExpectBackOnTheField();
    EXPECT_FALSE(game.Visible("death") || game.Visible("bossClear") || game.Visible("confirm"));
    EXPECT_TRUE(GameSystem::instance().lightGroup.active());
  }
  EXPECT_EQ(Held(kInvitation), 0);
}

TEST_F(BossRaid, LeavingDuringTheEntranceGivesBackTheScreenAndTheCamera) {
  Stock(kInvitation, 1);
  OpenAt(kForestKing);
  game.Tap("bossRaid/detail/enter");
  // Stops in the middle of the entrance, while it hides the controls and holds the camera.
  game.WaitUntil([] { return modes().run && run().InIntro(); }, 10, "the entrance");
  GameSystem& hub = GameSystem::instance();
  EXPECT_FALSE(hub.mainUI.active() || hub.joyStickCanvas.enabled || hub.controllerUICanvas.enabled);
  EXPECT_TRUE(game.Visible("bossIntro"));
  EXPECT_EQ(CameraController::instance().target.get(), &run().currentBoss->object());

  // Leaving here cuts the entrance off before its own end, so the controls, the camera's target
  // and its speed of 5 have to be given back on this way too.
  raid().LeaveDungeon(false);
  ExpectBackOnTheField();
  EXPECT_TRUE(hub.mainUI.active() && hub.joyStickCanvas.enabled && hub.controllerUICanvas.enabled);
  EXPECT_FALSE(game.Visible("bossIntro"));
  EXPECT_EQ(CameraController::instance().target.get(), &player().object());
  EXPECT_EQ(CameraController::instance().moveSpeed, 5);
}

TEST_F(BossRaid, WithTheIntroSkippedTheFightStartsAtOnce) {
  Stock(kInvitation, 1);
  OpenAt(kForestKing);
  game.Tap("bossRaid/introSkip");
  EXPECT_TRUE(raid().introSkip);
  // The choice is kept with the preferences and not in a character's save.
  EXPECT_TRUE(storage::Load(storage::kPreferences, "BossIntroSkip", false));
  game.Tap("bossRaid/detail/enter");
  // Waits for the boss alone and not for its release, so an entrance that still ran would fail the
  // checks below.
  game.WaitUntil([] { return modes().run && run().currentBoss; }, 10, "the boss");
  EXPECT_FALSE(run().InIntro());
  EXPECT_FALSE(run().currentBoss->allstop);
  EXPECT_FALSE(game.Visible("bossIntro"));
}

TEST_F(BossRaid, AClearIsContinuedOnceAndTheLastInvitationEndsTheRun) {
  // One invitation for the entry and one for the repeat, so that the second clear finds none.
  Stock(kInvitation, 2);
  Enter();
  // The camera looks at the fallen boss in slow motion, and then the game goes on at its pace.
  const engine::Object& boss = run().currentBoss->object();
  // Stops at the first moment of slow motion. FellTheBoss then runs on to the popup, by which time
  // the pace and the camera must be back.
  driver::KillUntil(game, [] { return engine::TimeScale() < 1; });
  EXPECT_EQ(CameraController::instance().target.get(), &boss);
  FellTheBoss();
  EXPECT_EQ(engine::TimeScale(), 1);
  EXPECT_EQ(CameraController::instance().target.get(), &player().object());
  game.Tap("bossClear/bottomBar/again");
  // The clear has already been continued by the button, so this second request must do nothing.
  // The last invitation is spent, and a request that was carried out would end the new run for
  // lack of one.
  raid().Restart();
  EXPECT_EQ(Held(kInvitation), 0);
  WaitForTheFight();

  FellTheBoss();
  game.Tap("bossClear/bottomBar/again");
  EXPECT_EQ(LastToast(), Localize("Boss_42"));
  ExpectBackOnTheField();
}

TEST_F(BossRaid, TheLockedSweepSaysWhatIsMissingInTheSweepsOwnOrder) {
  // The boss is uncleared in all three rows. The first two thus show that a missing ticket or
  // invitation is named before the missing clear, which is mentioned only when both are in stock.
  const struct {
    int invitations, scrolls;
    std::string toast;
  } cases[] = {
      {5, 0, "보스 소탕권이 없습니다"},
      {0, 5, "보스 초대장이 없습니다"},
      {5, 5, Localize("Boss_36")},
  };
  OpenAt(kKraken);
  EXPECT_TRUE(game.Visible("bossRaid/detail/sweepLocked"));
  EXPECT_FALSE(game.Visible("bossRaid/detail/sweep"));
  for (const auto& test : cases) {
    Stock(kInvitation, test.invitations);
    Stock(kSweepScroll, test.scrolls);
    game.Tap("bossRaid/detail/sweepLocked");
    EXPECT_EQ(LastToast(), test.toast);
    EXPECT_FALSE(game.Visible("bossSweep"));
  }
  // A cleared boss is swept with the other button, from the next time it is shown.
  Row(kKraken).clear = true;
  game.Tap("bossRaid/bosses/" + std::to_string(kKraken));
  EXPECT_FALSE(game.Visible("bossRaid/detail/sweepLocked"));
  game.Tap("bossRaid/detail/sweep");
  EXPECT_TRUE(game.Visible("bossSweep"));
  EXPECT_EQ(game.Text("bossSweep/t_SweepInvitations"), "0");
}

TEST_F(BossRaid, ASweepRunsAloneAndPaysNothingWhenItsCostIsGoneAtItsEnd) {
  Stock(kInvitation, 50);
  Stock(kSweepScroll, 300);
  Row(kKraken).clear = true;
  const EtcItems reward = Row(kKraken).reward_1.type;
  const std::int64_t before = Held(reward);
  OpenAt(kKraken);
  // As the shop pays a purchase.
  bag().EtcItem_Incerease(kSweepScroll, 1, true);
  // The lobby's counter has to follow the bag while the lobby is open.
  EXPECT_EQ(game.Text("bossRaid/sweepScrolls/value"), "301");
  bag().EtcItem_Decerease(kSweepScroll, 1, true);

  // Typed digits pass the slider's limit, and the confirmation refuses them.
  Sweep(100);
  // The bag holds 300 tickets but only 50 invitations, so 100 fights fail on the invitations.
  EXPECT_EQ(LastToast(), Localize("Boss_40"));
  EXPECT_EQ(game.Text("bossSweep/t_SweepInvitations"), "100");
  // This key brings the typed 100 down to 50, as many as the invitations allow.
  game.Tap("bossSweep/keypad/key/17");
  EXPECT_EQ(game.Text("bossSweep/t_SweepScrolls"), "50");
  game.Tap("bossSweep/keypad/key/15");
  game.Tap("bossSweep/ok");
  EXPECT_EQ(LastToast(), Localize("Boss_43"));
  game.Back();

  Sweep(2);
  // Asked while the first sweep is running, so it must be ignored.
  raid().Sweep(3);
  // One invitation is left for two fights. The start was allowed, but the check at the end
  // refuses, so neither tickets nor rewards move.
  bag().EtcItem_Decerease(kInvitation, 49, true);
  game.Wait(5.5);
  EXPECT_EQ(LastToast(), Localize("Boss_40"));
  EXPECT_FALSE(game.Visible("bossClear"));
  EXPECT_EQ(Held(kInvitation), 1);
  EXPECT_EQ(Held(kSweepScroll), 300);
  EXPECT_EQ(Held(reward), before);
  EXPECT_EQ(Achieved(AchivementCategorie::보스소탕진행), 0);
}

}  // namespace
}  // namespace game
