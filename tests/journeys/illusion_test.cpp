/*
 * Plays the illusion barrier from its lobby to its result and checks what an entry costs and what
 * an end pays. A run takes a key, turns damage on the boss into a score and, at death or time-out,
 * pays gold for its seconds, stores those seconds and uploads the score if it is a new best. The
 * automatic run takes a key too, but is paid by the stored seconds of the last run, which ties the
 * two together. The tests read the gold, the keys, the storage, the play log and the server's
 * board, and some call the manager directly to reach ends that play would rarely give.
 */
#include <fmt/format.h>

#include <algorithm>

#include "game/combat/enemies/enemy_controller.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/world/modes/illusion/illusion_info.h"
#include "game/world/modes/illusion/illusion_manager.h"
#include "platform/backend/boards.h"
#include "platform/backend/client.h"
#include "platform/engine/animator.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/mode_test.h"

namespace game {
namespace {

constexpr EtcItems kKey = EtcItems::그림자전장열쇠;
// Storage key for the seconds of the last finished run, by which an automatic run is paid.
constexpr const char* kLastTime = "IllusionLastTimeCount_2";

// Helpers for runs of the barrier. The key count is set by the caller, so a test can say exactly
// how many are left after an entry.
class Illusion : public support::ModeTest {
 protected:
  static IllusionManager& illusion() { return IllusionManager::instance(); }
  // Valid only while a barrier run is on: the cast to a reference throws if the current run is of
  // another mode.
  static Illusion_Info& run() { return dynamic_cast<Illusion_Info&>(*modes().run); }
  static std::int64_t Gold() { return wallet().GetGoods(Goods::Gold); }
  // Returns a reference, so that a test can also set the day's count back to zero.
  static int& Entries() {
    return DailyMissionDB::instance().dailymissions[Code(DailyMissionType::그림자전장입장)].value;
  }
  bool Lit() { return game.Get("mainMenu/entries/illusion/alert").active(); }
  static int LastTime() { return storage::Load(data().playrecordSaveFile, kLastTime, 0); }
  static void SaveLastTime(int seconds) { storage::Save(data().playrecordSaveFile, kLastTime, seconds); }

  // Adds the difference, so the bag ends with exactly this many. The difference may be negative:
  // with 2 held, asking for 0 adds -2.
  void GiveKeys(int keys) { bag().EtcItem_Incerease(kKey, keys - Held(kKey), true); }
  void OpenLobby() {
    driver::OpenLobby(game, "illusion");
    game.WaitForReplies();
  }
  // Sets the keys before the entry takes one, so Enter(2) leaves 1. It returns once the run exists
  // and the character may move.
  void Enter(int keys) {
    GiveKeys(keys);
    OpenLobby();
    game.Tap("illusion/popup/enter");
    game.WaitUntil([] { return modes().run && !player().allStop; }, 10, "the barrier");
  }
  void WaitForResult() {
    game.WaitUntil([&] { return game.Visible("illusionClear/leave"); }, 10, "the result");
  }
  // Reads the row from the server and not from the lobby. It needs an entry on the board, since it
  // takes the first row without a check.
  backend::BoardEntry OwnEntry() {
    return backend::BoardEntries(backend::Client::instance().Call(backend::GetOwnBoardEntry("illusion")))
        .at(0);
  }
  // The values of the latest play-log entry under `title`.
  json::Value LastLog(const std::string& title) {
    // The log is sent by calls of its own, so replies are awaited first. Without an entry the test
    // is marked as failed and an empty value returned, because an empty list has no last element.
    game.WaitForReplies();
    const auto entries = game.server().Operate().PlayLog({.title = title});
    if (entries.empty()) ADD_FAILURE() << "no \"" << title << "\" in the play log";
    return entries.empty() ? json::Value{} : entries.back().values;
  }
  // How often the barrier's best has been sent to its board.
  int Uploads() {
    // Counts the requests sent and not the board's value, since sending the same best twice would
    // leave no trace there. The call serves other boards as well, hence the look at the name.
    const auto sent = game.network().Sent(backend::call::kUpdateBoard);
    return static_cast<int>(std::ranges::count_if(sent, [](const backend::Request& request) {
      const json::Value* board = request.args.Find("board");
      return board && board->IsText() && board->AsText() == "illusion";
    }));
  }
  // Moves the clock on to the next hour `hour` in Korea.
  void SkipToHour(int hour) {
    // Moves forward only: from 12 to 3 is (3 - 12 + 24) % 24 = 15 hours, and 0 if it is that hour
    // already. The minutes stay as they are.
    const int now = ServerTimeManager::instance().GetServerTimeNow().Hour();
    game.SkipClock(((hour - now + 24) % 24) * 3600.0);
  }
};

// One run from entry to death, then an automatic run paid by it. Both have to pay once each.
TEST_F(Illusion, DyingPaysGoldOnceUploadsTheBestAndOpensTheAutomaticRun) {
  Enter(2);
  EXPECT_EQ(Held(kKey), 1);
  EXPECT_EQ(Entries(), 1);
  EXPECT_EQ(LastLog("허상의 결계 입장")["티겟 보유 수"].AsInt(), 1) << "the keys left after the entry";
  EXPECT_TRUE(Lit());
  EXPECT_TRUE(player().autoCombat);
  EXPECT_TRUE(game.Visible("hud/illusionScore/t_Score"));
  EXPECT_EQ(game.Text("hud/illusionScore/t_MonsterName"), "Lv.1 " + Localize("Illusion_0"));

  game.WaitUntil([] { return illusion().timeCount == 10; }, 12, "ten seconds");
  EXPECT_EQ(run().monsterLevel, 4);
  EXPECT_EQ(game.Text("hud/illusionScore/t_MonsterName"), "Lv.4 " + Localize("Illusion_0"));
  EXPECT_EQ(game.Text("hud/illusionScore/t_Time"), "00:10");
  // The boss grows with its level: its damage is above the base value, and at level 4 its attack
  // speed is 4 * 0.05 + 1 = 1.2.
  EXPECT_GT(run().record.damage, run().BaseMonster.damage);
  EXPECT_FLOAT_EQ(run().currentMonster->anim->GetFloat("AttackSpeed"), 4 * 0.05f + 1);
  EXPECT_EQ(run().currentMonster->currentHp, run().BaseMonster.maxHealth) << "the boss never loses health";
  ASSERT_GT(illusion().totalScore, 0) << "automatic combat fights the boss";

  const std::int64_t gold = Gold();
  Fall();
  // Time and score are taken right after the fall, because the end of the run sets both back to
  // zero.
  const int seconds = illusion().timeCount;
  const double score = illusion().totalScore;
  WaitForResult();
  // Three more seconds in which a second payment would show.
  game.Wait(3);
  EXPECT_EQ(Gold(), gold + IllusionGold(seconds));
  EXPECT_EQ(game.Text("illusionClear/t_ClearTime"), IllusionClock(seconds));
  EXPECT_EQ(game.Text("illusionClear/t_ClearScore"),
            Localize("Illusion_1", GameSystem::ToLargeNumberWithDouble(score)));
  EXPECT_EQ(LastTime(), seconds);
  EXPECT_EQ(illusion().maxScore, score);
  EXPECT_EQ(LastLog("허상의 결계 종료_최고 점수")["획득 골드"].AsLong(), IllusionGold(seconds));
  game.WaitForReplies();
  EXPECT_DOUBLE_EQ(std::stod(OwnEntry().score), score);
  // The board's row carries the name of the character that made the best.
  EXPECT_EQ(OwnEntry().extraData, data().currentCharacter().name);

  // The character lies dead: the back key does nothing, and the result's control is the only way out.
  game.Back();
  EXPECT_TRUE(game.Visible("illusionClear/leave"));
  game.Tap("illusionClear/leave");
  EXPECT_FALSE(player().autoCombat);
  ExpectBackOnTheField();
  EXPECT_FALSE(game.Visible("hud/illusionScore"));
  EXPECT_EQ(Gold(), gold + IllusionGold(seconds));

  OpenLobby();
  EXPECT_EQ(game.Text("illusion/board/t_Score"), GameSystem::ToLargeNumberWithDouble(score));
  // Set back so that the 1 expected below comes from the automatic run alone.
  Entries() = 0;
  game.Tap("illusion/popup/auto");
  game.Tap("confirm/ok");
  EXPECT_TRUE(game.Visible("illusionAuto"));
  // The automatic run pays at its end, about five seconds after the confirmation.
  game.Wait(5.5);
  // Twice the same sum: once for the run itself, once for the automatic run over the same seconds.
  EXPECT_EQ(Gold(), gold + 2 * IllusionGold(seconds));
  EXPECT_EQ(Held(kKey), 0);
  EXPECT_EQ(Entries(), 1);
  EXPECT_FALSE(Lit());
  EXPECT_EQ(game.Text("illusion/popup/t_TicketCount"), "0");
  EXPECT_EQ(game.Text("illusionClear/t_ClearTitle"), Localize("Illusion_9"));
  EXPECT_FALSE(game.Visible("illusionClear/t_ClearScore"));
  EXPECT_EQ(LastLog("허상의 결계 자동 진행")["진행 시간"].AsInt(), seconds);
  // An automatic run makes no score and has no time of its own, so the best and the stored seconds
  // stay.
  EXPECT_EQ(illusion().maxScore, score);
  EXPECT_EQ(LastTime(), seconds);

  // There is no map behind this result: its control only closes it.
  game.Tap("illusionClear/leave");
  game.Wait(1);
  EXPECT_FALSE(game.Visible("illusionClear"));
  EXPECT_TRUE(game.Visible("illusion/popup/enter"));
  EXPECT_EQ(modes().currentDungeonType, DungeonType::없음);
}

// Each way out begins with the exit question open. Giving up costs the key and pays nothing; death
// and time-out pay once, even if the question is accepted or a second end follows.
TEST_F(Illusion, EveryWayOutLeavesOnceAndOnlyTheEndOfARunPays) {
  // Declared outside the table because the time-out case compares against it; the loop sets it
  // anew before each entry.
  std::int64_t gold = 0;
  const struct {
    const char* name;
    std::function<void()> leave;
    bool pays;
  } ways[] = {
      {"exit", [&] { game.Tap("confirm/ok"); }, false},
      {"death with the exit question open",
       [&] {
         Fall();
         GameSystem::instance().alertManager.OK();
         EXPECT_TRUE(modes().run) << "a fall's way out is the result";
         WaitForResult();
         EXPECT_FALSE(GameSystem::instance().alertManager.buttonAlert_on);
         EXPECT_LT(LastTime(), 77) << "an automatic run pays the last run's time, not the longest";
         game.Tap("illusionClear/leave");
       },
       true},
      {"time-out with the exit question open",
       [&] {
         // Put two seconds before the limit, so the time-out comes without playing the whole run.
         illusion().timeCount = kIllusionTimeLimit - 2;
         WaitForResult();
         // The clock is already back at zero while the stored seconds keep the full limit.
         EXPECT_EQ(illusion().timeCount, 0);
         EXPECT_EQ(LastTime(), kIllusionTimeLimit);
         EXPECT_FALSE(GameSystem::instance().alertManager.buttonAlert_on);
         // A fall at the last moment ends the run a second time.
         modes().PlayerDied();
         game.Wait(2);
         // The fall after the time-out must not pay again, so the gold has grown by one payment.
         EXPECT_EQ(Gold(), gold + IllusionGold(kIllusionTimeLimit));
         game.Tap("illusionClear/leave");
       },
       true},
  };
  // A mark for the exit case: giving up has to leave these 77 seconds alone, and a short run that
  // ends in death has to replace them although it is shorter.
  SaveLastTime(77);
  for (const auto& [name, leave, pays] : ways) {
    SCOPED_TRACE(name);
    gold = Gold();
    Enter(1);
    // Gives the run a second on its clock before it is ended.
    game.Wait(1);
    game.Tap("hud/mode/exit");
    leave();
    ExpectBackOnTheField();
    EXPECT_FALSE(game.Visible("death"));
    EXPECT_FALSE(game.Visible("illusionClear"));
    EXPECT_EQ(Held(kKey), 0);
    EXPECT_EQ(Gold() > gold, pays);
    if (!pays) EXPECT_EQ(LastTime(), 77);
    EXPECT_EQ(illusion().totalScore, 0);
  }
}

// Hits on the boss normally count for the running barrier. Here there is none, and the blow must
// neither score nor take health.
TEST_F(Illusion, ABlowOnABarrierMonsterWithoutItsMapScoresNowhere) {
  // Static, so the row outlives the enemy that is placed from it.
  static Enemy row = illusion().baseMonster();
  EnemyController& enemy =
      Spawner::instance().Place(row, 0, player().object().position() + engine::Vec3{2, 0, 0});
  // Marked by hand, which a run would otherwise have seen to.
  enemy.isIllusionMonster = true;
  enemy.TakeDamage(player().ability, nullptr, 0, 0);
  game.Step();
  EXPECT_EQ(enemy.currentHp, row.maxHealth);
  EXPECT_EQ(illusion().totalDamage, 0);
}

// Every refusal is met with the reasons before it cleared away, so the message shows which check
// comes first.
TEST_F(Illusion, RefusalsComeInOrderAndChangeNothing) {
  GiveKeys(0);
  // With a time stored, the automatic run cannot be refused for lack of a last run.
  SaveLastTime(100);
  game.network().On(backend::call::kOwnBoardEntry).Delay(3);
  // The fixture's own helper would wait for the board's reply; here the buttons have to be tapped
  // while that reply is still three seconds away.
  driver::OpenLobby(game, "illusion");
  // There are no keys either, yet the message is about the board, so that check comes before the
  // one for keys.
  for (const char* button : {"illusion/popup/enter", "illusion/popup/auto"}) {
    game.Tap(button);
    EXPECT_EQ(LastToast(), Localize("Illusion_5")) << button;
  }
  game.WaitForReplies();
  EXPECT_EQ(illusion().maxScoreNickname, Localize("Illusion_22"));
  EXPECT_EQ(game.Text("illusion/board/t_Rank"), Localize("Illusion_22"));

  game.Tap("illusion/popup/enter");
  EXPECT_EQ(LastToast(), Localize("Illusion_10"));
  EXPECT_EQ(modes().currentDungeonType, DungeonType::없음);
  while (BackStack::Count() > 0) game.Back();

  GiveKeys(1);
  OpenLobby();
  player().fighting = true;
  game.Tap("illusion/popup/enter");
  EXPECT_EQ(LastToast(), Localize("GuildWar_11"));
  // An entry refused because of a fight must not have taken the key.
  EXPECT_EQ(Held(kKey), 1);
  player().fighting = false;
  game.Back();

  // In the boards' maintenance hours there are no runs, but automatic runs go on.
  SkipToHour(3);
  OpenFromMenu("illusion");
  EXPECT_EQ(LastToast(), Localize("Illusion_4"));
  EXPECT_FALSE(game.Visible("illusion"));
  game.Back();
  // The lobby does not open at this hour, so the entry is called directly to show that it refuses
  // by itself.
  illusion().EnterDungeon();
  EXPECT_EQ(LastToast(), Localize("Illusion_4"));
  illusion().AutoDungeonOK();
  game.Wait(5.5);
  EXPECT_EQ(Held(kKey), 0);
  EXPECT_TRUE(game.Visible("illusionClear"));
  game.Tap("illusionClear/leave");

  // A board that cannot be read closes the lobby.
  SkipToHour(12);
  // A failed read differs from an empty board: an empty one opens the lobby with a placeholder for
  // the name, a failed one closes it.
  game.network().On(backend::call::kOwnBoardEntry).Fail(500);
  OpenFromMenu("illusion");
  game.WaitForReplies();
  game.Wait(1);
  EXPECT_EQ(LastToast(), Localize("Ranking_1"));
  EXPECT_FALSE(game.Visible("illusion"));
}

// The payment is fixed at the start and the key is taken at the end, so whatever changes in the
// five seconds between is tried here.
TEST_F(Illusion, AnAutomaticRunPaysWhatItWasAskedForOnlyOnceAndOnlyWithAKeyAtItsEnd) {
  // Stored seconds above the limit are paid as the limit.
  SaveLastTime(2500);
  GiveKeys(2);
  OpenLobby();
  const std::int64_t gold = Gold();
  illusion().AutoDungeonOK();
  game.Wait(1);
  // A second start during the first must not make a second run: one key of two is gone at the end.
  illusion().AutoDungeonOK();
  // Changed midway, to show that the run pays by the time it found when it started.
  SaveLastTime(5);
  game.Wait(4.5);
  EXPECT_EQ(Gold(), gold + IllusionGold(kIllusionTimeLimit));
  EXPECT_EQ(Held(kKey), 1);
  game.Tap("illusionClear/leave");

  illusion().AutoDungeonOK();
  game.Wait(2);
  // The last key goes while the run is on, so its end finds none: a message, no gold and no
  // result.
  bag().EtcItem_Decerease(kKey, 1, true);
  game.Wait(3.5);
  EXPECT_EQ(LastToast(), Localize("Illusion_10"));
  EXPECT_EQ(Gold(), gold + IllusionGold(kIllusionTimeLimit));
  EXPECT_EQ(Held(kKey), 0);
  EXPECT_FALSE(game.Visible("illusionClear"));

  // Zero seconds mean that there is no last run to repeat.
  SaveLastTime(0);
  illusion().AutoDungeon();
  EXPECT_EQ(LastToast(), Localize("Illusion_8"));
}

// Ends the run by calling the reward step with a chosen score and time, so that small differences
// between scores can be tried.
TEST_F(Illusion, OnlyAHigherScoreIsANewBestAndTheLogSaysWhichEndItWas) {
  OpenLobby();
  ASSERT_EQ(illusion().maxScore, 0);
  // The first is a best against 0. An equal score is none, nor is a lower one with a longer time,
  // and 123,457 wins by three quarters of a point although it lasted one second.
  const struct {
    double score;
    int seconds;
    bool best;
  } ends[] = {{123'456.25, 65, true}, {123'456.25, 30, false}, {2, 600, false}, {123'457, 1, true}};
  int uploads = 0;
  for (const auto& [score, seconds, best] : ends) {
    SCOPED_TRACE(score);
    illusion().totalScore = score;
    illusion().timeCount = seconds;
    illusion().RewardProvide();
    game.WaitForReplies();
    // Adds 1 for a new best and 0 otherwise, so the count of uploads must stand still in the two
    // cases between.
    uploads += best;
    EXPECT_EQ(Uploads(), uploads);
    // Both ends that are no best come after the first score and before the last, so the best they
    // leave is the first.
    EXPECT_EQ(illusion().maxScore, best ? score : 123'456.25);
    const json::Value log = LastLog(best ? "허상의 결계 종료_최고 점수" : "허상의 결계 종료_최고 점수 X");
    // Minutes and the seconds left over: 65 seconds are logged as 1 and 5.
    EXPECT_EQ(log["경과 시간"].AsText(), fmt::format("{}분 {}초", seconds / 60, seconds % 60));
    EXPECT_EQ(log["점수"].AsText(), GameSystem::ToLargeNumberWithDouble(score));
    EXPECT_EQ(log["획득 골드"].AsLong(), IllusionGold(seconds));
    // The seconds are stored after every end, whether or not the score was a best.
    EXPECT_EQ(LastTime(), seconds);
    EXPECT_EQ(illusion().totalScore, 0);
    EXPECT_EQ(illusion().timeCount, 0);
    game.Tap("illusionClear/leave");
  }
  EXPECT_EQ(LastLog("허상의 결계 종료_최고 점수 X")["경과 시간"].AsText(), "10분 0초");

  // The board names the character that made the best after the account, and shows it in the large units.
  game.Back();
  OpenLobby();
  const std::string name = data().familyName + " " + data().currentCharacter().name;
  EXPECT_EQ(game.Text("illusion/board/t_Nickname"), name);
  // 123,457 is 12 times ten thousand and 3,457.
  EXPECT_EQ(game.Text("illusion/board/t_Score"), "12만 3457");
  EXPECT_EQ(game.Text("illusion/board/rankingList/0/t_Nickname"), name);
  EXPECT_EQ(game.Text("illusion/board/rankingList/0/t_score"), "12만 3457");
  EXPECT_EQ(game.Text("illusion/board/rankingList/0/t_Type"), Localize("Illusion_31"));
  game.Tap("illusion/board/rankingList/0");
  EXPECT_EQ(LastToast(), Localize("Guild_26"));
}

// The board on the server, not the value in memory, decides the best that the lobby shows.
TEST_F(Illusion, TheBoardHoldsTheBestAndAnEmptiedBoardStartsItAgain) {
  // A new account has no row to rank yet: the upload makes it first.
  ASSERT_FALSE(storage::KeyExists(data().rankingSaveFile, "indate"));
  // Set directly, so the upload is tried without a run.
  illusion().maxScore = 12.5;
  illusion().maxScoreNickname = data().currentCharacter().name;
  data().DungeonRankingUpdate(1, false);
  game.WaitForReplies();
  EXPECT_EQ(OwnEntry().score, "12.5");

  // Cleared in memory, so the 12.5 after opening the lobby can only come from the board.
  illusion().maxScore = 0;
  OpenLobby();
  EXPECT_EQ(illusion().maxScore, 12.5);
  EXPECT_EQ(illusion().maxScoreNickname, data().currentCharacter().name);
  game.Back();

  // Ending the season empties the board. The lobby then has to replace the 12.5 still in memory
  // with 0, or no lower score could become a best in the new season.
  EXPECT_EQ(game.server().Operate().EndSeason("illusion"), 1);
  OpenLobby();
  EXPECT_EQ(illusion().maxScore, 0);
  EXPECT_EQ(illusion().maxScoreNickname, Localize("Illusion_22"));
  EXPECT_EQ(game.Text("illusion/board/t_Score"), "0");
  EXPECT_EQ(game.Text("illusion/board/t_Nickname"), Localize("Illusion_22"));
}

}  // namespace
}  // namespace game
