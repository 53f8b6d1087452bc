/*
 * Plays the guild war through the game's own buttons against the local server and checks both
 * sides of the result. The fixture founds a guild before the body of a test, which then opens the
 * lobby, enters by the counted or the practice button, kills for score and ends the run by giving
 * up, dying or running out of time. What a run left behind is read in three places: the score on
 * the server's board, the entry time in the device's storage and the server's play log. The
 * helpers depend on their order, since the running map exists only between entering and leaving.
 * The later tests turn to the entry conditions and to the keypad that picks the stage.
 */
#include <fmt/format.h>

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/guild/directory/guild_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/guild/war/guild_war_manager.h"
#include "game/guild/war/guild_war_map.h"
#include "game/guild/war/guild_war_rules.h"
#include "game/inventory/count_keypad.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/progress/level_dbs.h"
#include "game/tables/world/enemy_db.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/content/content.h"
#include "platform/json/value.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/mode_test.h"

namespace game {
namespace {

// Storage key in the family save file. Its mere presence means that a counted run has used the
// day; practice must not create it.
constexpr const char* kLastTime = "GuildWarLastTime";
// Differs from the starting stage 1 on purpose: at 7, three kills score 21, so a score that only
// counted kills could not pass for the right one.
constexpr int kStage = 7;
// Has to lie from the third entry of the guild level table up to, but not including, the fourth,
// because the board row is expected to read level 3. The long test asserts this before it reads
// the row.
constexpr int kFame = 900;

class GuildWar : public support::ModeTest {
 protected:
  // The guild is founded by a direct backend call, so the game's own manager learns of it only
  // from GetMyGuild and its reply. Every step is asserted, since a war without a guild would fail
  // later in places that do not show the cause.
  void SetUp() override {
    ModeTest::SetUp();
    const backend::Reply founded = backend::Client::instance().Call(
        backend::CreateGuild("불꽃길드", 3, {{"symbol", 0}, {"joinMethod", 0}}, "KR"));
    ASSERT_TRUE(founded.IsSuccess()) << founded.status;
    // Some fame, the guild's first goods, from which a row of the board reads its level.
    const backend::Reply fame =
        backend::Client::instance().Call(backend::UpdateGuildGoods(FameBoard(), 1, true, kFame));
    ASSERT_TRUE(fame.IsSuccess()) << fame.status;
    MyGuildManager::instance().GetMyGuild(false);
    game.WaitForReplies();
    // BoardScore looks the guild up by this id, so it has to be the one the server gave out at the
    // founding.
    ASSERT_EQ(MyGuildManager::instance().myGuildIndate, founded.body["guildInDate"].AsText());
  }
  // Searches the guild settings for the board whose value is 1 and gives back its name, which the
  // goods update takes. The first match wins; without one the name is empty.
  static std::string FameBoard() {
    const json::Value settings = content::Settings("guild");
    for (const json::Member& board : settings["boards"].members())
      if (board.value.AsInt() == 1) return board.name;
    return {};
  }

  static GuildWarManager& war() { return GuildWarManager::instance(); }
  // Dereferences the running map, so it may be used only after Enter has waited for it. The map
  // stays through the settlement and the result, which is why score and clock can still be read
  // there, but not after Leave.
  static GuildWarMap& run() { return *GuildWarMap::Running(); }
  // Looks at the key, not at the time stored under it, so a refused, failed or practice entry must
  // not write even a default value.
  static bool EntryStored() { return storage::KeyExists(DataManager::instance().familySaveFile, kLastTime); }
  // The guild's score on the war's board; -1 without an entry.
  static std::int64_t BoardScore() {
    // Asks the server directly instead of reading the lobby's text, so it shows what was really
    // stored. Any reply that is not a success gives -1, which keeps "no entry" apart from an entry
    // with score 0.
    const backend::Reply place = backend::Client::instance().Call(
        backend::GetGuildPlace(war().rankUUID, MyGuildManager::instance().myGuildIndate));
    return place.IsSuccess() ? place.body["rows"].items().at(0)["score"].AsLong() : -1;
  }
  // The log is written by calls of its own, so outstanding replies are awaited before the entries
  // under the title are counted.
  std::size_t Logged(const std::string& title) {
    game.WaitForReplies();
    return game.server().Operate().PlayLog({.title = title}).size();
  }

  // Through the main menu's guild entry and the guild window's war tab.
  void OpenLobby() {
    // After a run the guild window is already open again, and then only the tab is tapped.
    if (!GuildManager::instance().IsOpen()) driver::OpenLobby(game, "guild");
    game.Tap("guild/beGuild/tap/war");
    game.WaitForReplies();
    game.WaitUntil([&] { return game.Reachable("guild/beGuild/pages/war/enter"); }, 5, "the lobby");
  }
  // Serves both buttons. The map can be there while the character is still held by allStop, so
  // both are awaited; afterwards run() is valid and the fight can start.
  void Enter(std::string_view button) {
    game.Tap(button);
    game.WaitUntil([] { return GuildWarMap::Running() && !player().allStop; }, 15, "the war");
  }
  // Fights until the score has grown by the given number of kills. The target starts from the
  // present score: 4 kills at stage 7 from 0 wait for 28.
  void KillFor(int kills) {
    const std::int32_t target = run().score + kills * run().currentStage;
    driver::KillUntil(
        game,
        [&] {
          // Health is refilled at every check, so the crowd cannot end the run by killing the
          // character before the target is reached.
          player().ability.currentHp = player().ability.maxHp;
          // Several enemies can fall between two checks, so the score may pass the target. Callers
          // therefore read run().score afterwards instead of working it out from the kills.
          return run().score >= target;
        },
        60);
  }
  // The exit button only asks; the confirmation ends the run. Nothing is awaited here, because
  // what follows differs: a result, or straight back to the field when the upload fails.
  void GiveUp() {
    game.Tap("hud/mode/exit");
    game.Tap("confirm/ok");
  }
  // For ends that show a result. A counted run with kills shows it only after its upload, so the
  // button is awaited before it is tapped.
  void Leave() {
    game.WaitUntil([&] { return game.Reachable("guildWarResult/leave"); }, 10, "the result");
    game.Tap("guildWarResult/leave");
    ExpectBackOnTheFieldBehindTheLobby();
  }
  // The common end of every way out, with or without a result: the field is loaded, the guild
  // window is open again at the war tab, and nothing the mode set on the character or the screen
  // is left over.
  void ExpectBackOnTheFieldBehindTheLobby() {
    driver::WaitForField(game);
    game.WaitUntil([&] { return game.Reachable("guild/beGuild/pages/war/enter"); }, 10, "the lobby again");
    // The reopened lobby asks the server again. Callers read its count, rank and score right after
    // this, so the replies have to be in.
    game.WaitForReplies();
    EXPECT_TRUE(GuildManager::instance().tap[GuildManager::kWarTab].on) << "the guild window's war tab";
    EXPECT_FALSE(game.Visible("guild/beGuild/pages/myGuild"));
    EXPECT_EQ(modes().currentDungeonType, DungeonType::없음);
    EXPECT_TRUE(maps().currentMapInfo) << "the field came back";
    EXPECT_EQ(player().findEnemyDistance, 150);
    EXPECT_FALSE(player().deathOn || player().allStop);
    EXPECT_FALSE(game.Visible("hud/guildWarRecord"));
  }
};

// Follows one guild through a whole day. Practice comes first, while the board is still empty, so
// that anything it uploaded would show; then the counted run, a refused second one, another
// practice, and the next day.
TEST_F(GuildWar, PracticeUploadsNothingACountedRunAddsKillsTimesStageOnceAndTheDayIsUsedUntilFive) {
  OpenLobby();
  // Entries left out of entries a day.
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Count"), "1 / 1");
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Rank"), Localize("GuildWar_1"))
      << "no entry on the board yet";
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Score"), "0");

  // The stage: the same one again is refused without a question; 7 is asked and taken.
  game.Tap("guild/beGuild/pages/war/stage");
  // The picker opens on the current stage 1, so confirming it untouched is the case of choosing
  // the same stage again.
  game.Tap("guildWarStage/ok");
  EXPECT_EQ(LastToast(), Localize("FarmingField_11"));
  // Digits are appended to the number shown, so the 1 has to go first; 7 alone would make 17.
  game.Tap("guildWarStage/keypad/key/15");
  game.Tap("guildWarStage/keypad/key/7");
  game.Tap("guildWarStage/ok");
  game.Tap("confirm/ok");
  EXPECT_EQ(LastToast(), Localize("GuildWar_6", kStage));
  EXPECT_EQ(war().currentStage, kStage);
  // The stage is kept on the device too, not just in the manager.
  EXPECT_EQ(storage::Load(DataManager::instance().playrecordSaveFile, "GuildWarStage", 0), kStage);
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Stage"), Localize("MagicGrant_7", kStage));
  // The last kind sets the recommended power.
  const std::vector<Enemy>& kinds = war().enemys;
  // The crowd is drawn from all kinds but the last, so with fewer than two there would be none to
  // draw.
  ASSERT_GE(kinds.size(), 2u);
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Recommend_CP"),
            GameSystem::TranslateNumber(
                WarRecommendedPower(EnemyDB::instance().enemys, kStage, std::ssize(kinds))));

  // Practice: its kills score, and nothing of it is kept.
  Enter("guild/beGuild/pages/war/practice");
  // The map's title tells the two modes apart: this text for practice, another for the counted
  // run.
  EXPECT_EQ(MapManager::instance().t_ThemeName.text, Localize("GuildWar_18"));
  // The crowd: one enemy a point of the scene, of every kind but the last, the war's soldiers.
  ASSERT_GT(run().maxSpawnCount, 0);
  EXPECT_GE(std::ssize(run().enemySpawnPoints), run().maxSpawnCount);
  const auto& enemies = Spawner::instance().UseList;
  // Holds only before the first kill, so the crowd is checked ahead of the fight.
  EXPECT_EQ(std::ssize(enemies), run().maxSpawnCount);
  for (const auto& enemy : enemies) {
    // The info pointer points into the war's own list, so the difference is the index of the kind.
    // With three kinds, 0 and 1 pass and 2, the last, does not.
    const std::ptrdiff_t kind = enemy->info - kinds.data();
    EXPECT_TRUE(kind >= 0 && kind < std::ssize(kinds) - 1) << kind;
    EXPECT_EQ(enemy->info->name, Localize("GuildWar_0"));
  }
  // Seconds gone and the limit, still at 0 because the war has just begun.
  EXPECT_EQ(game.Text("hud/guildWarRecord/t_TimeCount"), Localize("GuildWar_16", 0, 180));
  KillFor(3);
  EXPECT_EQ(game.Text("hud/guildWarRecord/t_ScoreRecord"), std::to_string(run().score));
  GiveUp();
  EXPECT_EQ(game.Text("guildWarResult/t_ClearScore"),
            Localize("GuildWar_15", GameSystem::ToLargeNumber(run().score)));
  // The flag is already down while the result is still on screen.
  EXPECT_FALSE(war().isPractice);
  Leave();
  // Three kills were scored, and still the board has no entry, the device no entry time, and the
  // day is unused. Only the log knows of the run, under a title of its own.
  EXPECT_EQ(BoardScore(), -1);
  EXPECT_FALSE(EntryStored());
  EXPECT_EQ(Logged("길드 대전 종료_연습"), 1u);
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Count"), "1 / 1");

  // The counted run: the exit question is open when the clock runs out. The time-out settles it, closes the
  // question, and the score reaches the board once.
  Enter("guild/beGuild/pages/war/enter");
  EXPECT_EQ(MapManager::instance().t_ThemeName.text, Localize("GuildWar_17"));
  KillFor(4);
  // The question is left unanswered on purpose; the assertion after it makes sure the time-out
  // really meets an open question.
  game.Tap("hud/mode/exit");
  ASSERT_TRUE(GameSystem::instance().alertManager.buttonAlert_on);
  // The character is kept standing until the clock runs out.
  const auto standing = [] {
    player().ability.currentHp = player().ability.maxHp;
    return run().settled();
  };
  // The run lasts 180 seconds, so 200 leave some room for the settlement.
  game.WaitUntil(standing, 200, "the time-out");
  game.WaitForReplies();
  // Read only now, since kills can go on while the question is open. That is why the score is at
  // least 28 and not exactly 28, but still a multiple of 7.
  const std::int32_t score = run().score;
  EXPECT_GE(score, 4 * kStage);
  EXPECT_EQ(score % kStage, 0) << "each kill scores the stage";
  // The clock stops on the limit itself and does not run past it.
  EXPECT_EQ(run().timeCount, 180);
  EXPECT_EQ(game.Text("hud/guildWarRecord/t_TimeCount"), Localize("GuildWar_16", 180, 180));
  EXPECT_FALSE(GameSystem::instance().alertManager.buttonAlert_on);
  EXPECT_EQ(game.Text("guildWarResult/t_ClearTime"), Localize("GuildWar_14", 180));
  EXPECT_EQ(BoardScore(), score);
  // Accepting the question and clearing the war both come after the settlement here. Neither may
  // add the score to the board again or write a second end to the log.
  war().ExitOK();
  war().Clear();
  game.WaitForReplies();
  EXPECT_EQ(BoardScore(), score) << "settled once";
  // The practice title begins with this one, so the count of 1 also shows that the two ends are
  // logged apart.
  EXPECT_EQ(Logged("길드 대전 종료"), 1u);
  Leave();
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Count"), "0 / 1");
  // The only guild on the board, hence first.
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Rank"), Localize("GuildWar_3", 1));
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Score"), GameSystem::TranslateNumber(score));
  // What is stored is not the moment of the run but the next five in the morning, Korean time,
  // from which an entry is free again.
  const text::DateTime next{2027, 1, 14, 5};
  EXPECT_EQ(storage::Load<text::DateTime>(DataManager::instance().familySaveFile, kLastTime), next);

  // The board's pages: the guild on top, and the player's share.
  ASSERT_TRUE(game.Visible("guild/beGuild/pages/war/topPage/rows/0"));
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/topPage/rows/0/t_GuildName"), "불꽃길드");
  const std::vector<int>& levels = GuildExpDB::instance().guildExpList;
  // A level is one more than the index of the highest threshold reached: 900 reaches entry 2 but
  // not entry 3, which makes level 3.
  ASSERT_TRUE(levels.at(2) <= kFame && kFame < levels.at(3)) << "the fame is of level 3";
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/topPage/rows/0/t_Level"), "Lv. 3") << "from the fame";
  // The tab is tapped twice so that its page is filled twice. Rows added without removing the
  // earlier ones would make two, though the guild has a single member.
  game.Tap("guild/beGuild/pages/war/tabs/states");
  game.WaitForReplies();
  game.Tap("guild/beGuild/pages/war/tabs/states");
  game.WaitForReplies();
  ASSERT_EQ(game.Get<ui::ListBase>("guild/beGuild/pages/war/statesPage/rows").size(), 1) << "one set of rows";
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/statesPage/rows/0/t_Nickname"),
            DataManager::instance().familyName);
  // With one member, the player's share is the guild's whole score.
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/statesPage/rows/0/t_Score"), GameSystem::Comma_Set(score));
  game.Tap("guild/beGuild/pages/war/tabs/top");
  game.WaitForReplies();
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/war/statesPage"));
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/war/topPage/rows/0"));

  // Again the same day: refused; practice is still free.
  game.Tap("guild/beGuild/pages/war/enter");
  EXPECT_EQ(LastToast(), Localize("GuildWar_10"));
  // A refusal must stop before any map is started, not just show its message.
  EXPECT_FALSE(modes().run);
  Enter("guild/beGuild/pages/war/practice");
  GiveUp();
  Leave();
  // Practice on a used day leaves the board's score as it was.
  EXPECT_EQ(BoardScore(), score);

  // At five the next day the entry is back.
  game.server().SetTime(next.AddHours(-9).UnixMilliseconds() + 60'000);
  // The window is closed and opened again, so that the lobby works out its count under the new
  // time.
  game.Back();
  game.Wait(0.3);
  OpenLobby();
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Count"), "1 / 1");
  // Entering proves that the day is really free and not only shown as free.
  Enter("guild/beGuild/pages/war/enter");
  EXPECT_EQ(MapManager::instance().t_ThemeName.text, Localize("GuildWar_17"));
}

// Two ends compete here: the exit question is open when the character falls. One settlement must
// come of it, with one upload and one log entry.
TEST_F(GuildWar, ADeathUnderTheExitQuestionSettlesOnceAndTheFallenRiseOnTheField) {
  OpenLobby();
  Enter("guild/beGuild/pages/war/enter");
  KillFor(2);
  // Taken before the fall, so it is the score that has to reach the board.
  const std::int32_t score = run().score;
  game.Tap("hud/mode/exit");
  Fall();
  game.WaitUntil([] { return run().settled(); }, 10, "the settlement");
  game.WaitForReplies();
  EXPECT_TRUE(run().death);
  // The clock stopped at the fall, and the result shows its time.
  const int seconds = run().timeCount;
  EXPECT_EQ(game.Text("guildWarResult/t_ClearTime"), Localize("GuildWar_14", seconds));
  game.Wait(2);
  // Two seconds on, a clock still running would have moved away from the time the result shows.
  EXPECT_EQ(run().timeCount, seconds);
  EXPECT_FALSE(GameSystem::instance().alertManager.buttonAlert_on) << "the question went with the settlement";
  // With the exit button gone the question cannot be asked again over the result.
  EXPECT_FALSE(modes().exitButton.active());
  EXPECT_EQ(BoardScore(), score);
  EXPECT_EQ(Logged("길드 대전 종료"), 1u);
  Leave();
  // Leaving the result must not upload a second time.
  EXPECT_EQ(BoardScore(), score);
  EXPECT_TRUE(EntryStored());
}

// When the upload fails the player loses the run but not the day: no result, no board entry, no
// stored time, and the count stays at one.
TEST_F(GuildWar, AFailedUploadLeavesWithoutAResultAndKeepsTheDay) {
  OpenLobby();
  Enter("guild/beGuild/pages/war/enter");
  // One kill is needed, because a run without score sends no upload and the failure would never be
  // met.
  KillFor(1);
  // Set only now, since the fixture's fame goes through the same call and has to succeed.
  game.network().On(backend::call::kUpdateGuildGoods).Fail(500);
  GiveUp();
  // Leave would wait in vain for a result, so the return to the field is checked directly.
  ExpectBackOnTheFieldBehindTheLobby();
  EXPECT_FALSE(game.Visible("guildWarResult/leave"));
  EXPECT_EQ(BoardScore(), -1);
  EXPECT_FALSE(EntryStored());
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Count"), "1 / 1");
}

// The opposite of the failed upload: here nothing is sent because there is nothing to add, yet the
// run counts as finished, is logged and uses the day.
TEST_F(GuildWar, ACountedRunWithoutAKillUploadsNothingAndStillUsesTheDay) {
  OpenLobby();
  Enter("guild/beGuild/pages/war/enter");
  // Makes sure that no enemy fell between entering and giving up, or this would be an ordinary
  // run.
  ASSERT_EQ(run().score, 0);
  GiveUp();
  EXPECT_EQ(game.Text("guildWarResult/t_ClearScore"), Localize("GuildWar_15", GameSystem::ToLargeNumber(0)));
  EXPECT_EQ(Logged("길드 대전 종료"), 1u);
  Leave();
  EXPECT_EQ(BoardScore(), -1);
  EXPECT_TRUE(EntryStored());
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Count"), "0 / 1");
}

// An entry reads the server's clock once, for its hours and its day. The end of a counted run uses the day
// whatever the clock says, also when its reply does not read.
TEST_F(GuildWar, AnEntryReadsTheClockOnceAndAnyEndOfACountedRunUsesTheDay) {
  OpenLobby();
  // A new day on the device and the server a day further on: every read of the clock asks the server.
  game.SkipClock(86400);
  game.server().SetTime(game.utcMilliseconds() + 86'400'000);
  // The first request for the time goes through and every later one fails, so an entry that asked
  // a second time would not get into the war.
  game.network().On(backend::call::kServerTime).Fail(500).After(1).Always();
  // Tapped here instead of through Enter, so that the failing clock can be lifted between the tap
  // and the wait for the war.
  game.Tap("guild/beGuild/pages/war/enter");
  game.network().Clear();
  game.WaitUntil([] { return GuildWarMap::Running() && !player().allStop; }, 15, "the war");

  // Without a time that reads, the device's clock ends the run; here it is the server's again.
  game.server().SetTime(game.utcMilliseconds());
  // A reply that succeeds but carries no time, which is another case than a failed call. The run
  // must still settle and use the day.
  game.network().On(backend::call::kServerTime).Answer({.body = json::Object()});
  GiveUp();
  EXPECT_TRUE(game.Visible("guildWarResult"));
  Leave();
  EXPECT_TRUE(EntryStored());
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Count"), "0 / 1");
}

// The lobby has three states for the own place: a rank, no entry, and a reply that failed. The
// last must not pass for the second.
TEST_F(GuildWar, OfSeveralEntriesTheOwnPlaceShowsTheLastInUnitsAndAFailedOneIsToldApartFromNone) {
  OpenLobby();
  backend::Reply two;
  two.status = 200;
  two.body = json::Object(
      {{"rows",
        json::Array(
            {json::Object({{"rank", "3"}, {"guildInDate", "a"}, {"guildName", "A"}, {"score", 40}}),
             json::Object({{"rank", "4"}, {"guildInDate", "b"}, {"guildName", "B"}, {"score", 123456}})})}});
  // Two rows answer the question for one guild. The second is to be shown, so rank 4 and 123456
  // are expected and not rank 3 and 40.
  game.network().On(backend::call::kGuildPlace).Answer(two);
  war().GetMyRanking(true);
  game.WaitForReplies();
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Rank"), Localize("GuildWar_3", 4));
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Score"), GameSystem::TranslateNumber(123456));

  game.network().On(backend::call::kGuildPlace).Fail(500);
  war().GetMyRanking(true);
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("GuildWar_2"));
  // A failure shows its message and leaves the earlier rank standing, where a guild without an
  // entry would get the "none" text.
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Rank"), Localize("GuildWar_3", 4)) << "kept";
}

TEST_F(GuildWar, EntryIsRefusedInTheFullAutomaticModeBelowFamilyLevelFiftyAndFromThreeToFive) {
  OpenLobby();
  // Turns a Korean time of day into the server's UTC milliseconds: 03:00 becomes 18:00 UTC of the
  // day before.
  const auto koreaAt = [](int hour, int minute) {
    return text::DateTime{2027, 1, 14, hour, minute}.AddHours(-9).UnixMilliseconds();
  };
  // One reason for refusal: how to bring it about, the message it gives, and whether it also
  // closes practice.
  struct Case {
    std::function<void()> arrange;
    std::string_view toast;
    bool practiceToo;
  };
  DataManager& data = DataManager::instance();
  // Kept to be put back after each case, since one case lowers it.
  const int levels = data.totalLevel;
  // Each case sets up one reason alone. The family level is one short of the limit, and 03:00 and
  // 04:59 are the first and last minute of the closed hours. The used day is the only case that
  // leaves practice open.
  for (const Case& c : {
           Case{[] { QuestManager::instance().fullAutoQuest = true; }, "GuildWar_7", true},
           Case{[&] { data.totalLevel = GuildWarManager::kFamilyLevel - 1; }, "GuildWar_8", true},
           Case{[&] { game.server().SetTime(koreaAt(3, 0)); }, "GuildWar_9", true},
           Case{[&] { game.server().SetTime(koreaAt(4, 59)); }, "GuildWar_9", true},
           Case{[&] {
                  // A time ahead of the clock stands for a day already used, without playing a run
                  // for it.
                  war().lastJoinTime = text::DateTime{2027, 1, 20, 5};
                },
                "GuildWar_10", false},
       }) {
    c.arrange();
    game.Tap("guild/beGuild/pages/war/enter");
    EXPECT_EQ(LastToast(), Localize(c.toast));
    game.Tap("guild/beGuild/pages/war/practice");
    if (c.practiceToo) EXPECT_EQ(LastToast(), Localize(c.toast));
    // Gives an accepted entry one frame to take effect before the mode is read.
    game.Step();
    EXPECT_EQ(modes().currentDungeonType == DungeonType::길드대전, !c.practiceToo) << c.toast;
    // Only the used day gets this far; its practice run has to end before the next case can tap
    // the lobby's buttons.
    if (modes().run) {
      GiveUp();
      Leave();
    }
    // Every reason is undone, whichever case it was. Noon lies outside the closed hours, so the
    // next case cannot be refused for the time instead of its own reason.
    QuestManager::instance().fullAutoQuest = false;
    data.totalLevel = levels;
    game.server().SetTime(koreaAt(12, 0));
    war().lastJoinTime = {};
  }
}

// The two limits differ: typing stops at six digits, while the other keys and the slider go up to
// 1,000,000, which has seven.
TEST_F(GuildWar, TheStageKeypadStopsAtSixDigitsAndAtAMillionAndEachNumberHasItsRecommendedPower) {
  OpenLobby();
  game.Tap("guild/beGuild/pages/war/stage");
  const auto typed = [&] { return game.Text("guildWarStage/keypad/t_Number"); };
  const auto press = [&](int code) { game.Tap(fmt::format("guildWarStage/keypad/key/{}", code)); };
  EXPECT_EQ(typed(), "1") << "the current stage";
  press(CountKeypad::kClear);
  // Seven digits are pressed; the seventh is dropped and does not push out the first.
  for (const int digit : {1, 2, 3, 4, 5, 6, 7}) press(digit);
  EXPECT_EQ(typed(), "123456") << "six digits and no more";
  // The power drawn for 123456, kept to see that it changes with the number after erasing.
  const std::string power = game.Text("guildWarStage/t_ChangeRecom_CP");
  press(CountKeypad::kErase);
  EXPECT_EQ(typed(), "12345");
  EXPECT_NE(game.Text("guildWarStage/t_ChangeRecom_CP"), power) << "redrawn for the number shown";
  press(CountKeypad::kMaximum);
  EXPECT_EQ(typed(), "1000000");
  press(CountKeypad::kPlusOne);
  EXPECT_EQ(typed(), "1000000");
  // 999,500 and 1,000 would make 1,000,500, so the sum is cut to the maximum.
  game.Slide("guildWarStage/keypad/slider", 999'500);
  press(CountKeypad::kPlusThousand);
  EXPECT_EQ(typed(), "1000000");
  press(CountKeypad::kClear);
  press(7);
  // Erasing the only digit leaves 0, not an empty field.
  press(CountKeypad::kErase);
  EXPECT_EQ(typed(), "0");
  // Stage 0 can be typed but not taken, and its message is another one than for an unchanged
  // stage.
  game.Tap("guildWarStage/ok");
  EXPECT_EQ(LastToast(), Localize("FarmingField_12"));
  // Going back drops the number typed: the picker closes and the stage is still 1.
  game.Back();
  game.Wait(1);
  EXPECT_FALSE(game.Visible("guildWarStage/ok"));
  EXPECT_EQ(war().currentStage, 1);

  // Its close button takes nothing typed either.
  game.Tap("guild/beGuild/pages/war/stage");
  // The picker opens on the current stage again and not on the 0 left in it: 1 and 100 make 101.
  press(CountKeypad::kPlusHundred);
  EXPECT_EQ(typed(), "101");
  game.Tap("guildWarStage/close");
  game.Wait(1);
  EXPECT_FALSE(game.Visible("guildWarStage/ok"));
  EXPECT_EQ(war().currentStage, 1);
  EXPECT_EQ(game.Text("guild/beGuild/pages/war/t_Stage"), Localize("MagicGrant_7", 1));
}

// Every key of the stage picker, from a number shown by the slider or typed: the result, the slider moved to
// it and the recommended power drawn for it.
TEST_F(GuildWar, EachKeyOfTheStageKeypadEditsTheNumberAsItsLabelSays) {
  OpenLobby();
  game.Tap("guild/beGuild/pages/war/stage");
  // Brings the picker to a given number before a key is tried. Zero is set with the clear key, any
  // other number with the slider.
  const auto show = [&](int number) {
    if (number > 0) return game.Slide("guildWarStage/keypad/slider", static_cast<float>(number));
    game.Tap(fmt::format("guildWarStage/keypad/key/{}", static_cast<int>(CountKeypad::kClear)));
  };
  using enum CountKeypad::Key;
  // Number shown, key pressed, number expected. Keys 0 to 9 append a digit: 12 and 9 give 129, and
  // 12345 still takes a sixth digit while 123456 takes no seventh. The other keys calculate and
  // stay between 0 and 1,000,000: 999,995 and ten give the maximum, and 0 less one stays 0.
  const struct {
    int shown;
    int key;
    std::string typed;
  } cases[] = {
      {0, 0, "0"},
      {0, 8, "8"},
      {12, 0, "120"},
      {12, 9, "129"},
      {12345, 8, "123458"},
      {123456, 9, "123456"},
      {5, kMinusOne, "4"},
      {0, kMinusOne, "0"},
      {5, kPlusOne, "6"},
      {999'999, kPlusOne, "1000000"},
      {1'000'000, kPlusOne, "1000000"},
      {5, kPlusTen, "15"},
      {999'995, kPlusTen, "1000000"},
      {5, kPlusFifty, "55"},
      {999'990, kPlusFifty, "1000000"},
      {5, kPlusHundred, "105"},
      {77, kClear, "0"},
      {77, kErase, "7"},
      {7, kErase, "0"},
      {5, kMaximum, "1000000"},
      {5, kPlusThousand, "1005"},
      {999'500, kPlusThousand, "1000000"},
  };
  // The cases share one open picker; setting the number first keeps them independent of each
  // other.
  for (const auto& [shown, key, typed] : cases) {
    SCOPED_TRACE(fmt::format("{} then key {}", shown, key));
    show(shown);
    game.Tap(fmt::format("guildWarStage/keypad/key/{}", key));
    EXPECT_EQ(game.Text("guildWarStage/keypad/t_Number"), typed);
    const int number = std::stoi(typed);
    // Left out for 0, which the picker shows as a number but which is no stage to take.
    if (number > 0) EXPECT_EQ(game.Get<ui::Slider>("guildWarStage/keypad/slider").value(), number);
    // At 0 the power drawn is that of stage 1, hence the lower bound.
    const double recommended = WarRecommendedPower(EnemyDB::instance().enemys, std::max(number, 1),
                                                   static_cast<int>(war().enemys.size()));
    EXPECT_EQ(game.Text("guildWarStage/t_ChangeRecom_CP"), GameSystem::TranslateNumber(recommended));
  }
}

}  // namespace
}  // namespace game
