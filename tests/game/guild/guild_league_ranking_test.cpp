/*
 * Checks the guild league's standings: points are added with RankingUpdate, the guild's own place
 * is read with GetMyRanking, and the pages are filled by GetRanking or by opening the panel. The
 * requests run in the background, so WaitForReplies comes before any look at the texts or rows.
 * The place read also steers the player's season record, which GuildPVPManager holds in memory and
 * the family's save file keeps on disk, and the last test watches both.
 */
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/league/guild_pvp_ranking_manager.h"
#include "game/guild/league/guild_pvp_rules.h"
#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/storage/storage.h"
#include "platform/ui/list.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/game_test.h"

namespace game {
namespace {

// Gives every test a player who is the master and sole member of a newly founded guild that has no
// points yet.
class GuildLeagueRanking : public support::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    // The guild is founded by a direct call to the service, so the game's own managers do not know
    // of it until GetMyGuild below has been answered.
    const backend::Reply founded = backend::Client::instance().Call(
        backend::CreateGuild("서리길드", 3, {{"symbol", 1}, {"joinMethod", 0}}, "KR"));
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // guild.
    ASSERT_TRUE(founded.IsSuccess()) << founded.status;
    // The standings are a panel of the guild window, which this family level opens.
    DataManager::instance().totalLevel = 20;
    MyGuildManager::instance().GetMyGuild(false);
    game.WaitForReplies();
  }

  static GuildPVPRankingManager& ranking() { return GuildPVPRankingManager::instance(); }
  // Counts the rows that were made, whether they are shown or not; a test that cares for what the
  // player sees must ask Visible as well.
  int Rows(std::string_view page) {
    return game.Get<ui::ListBase>(fmt::format("guild/beGuild/pages/league/ranking/{}/rows", page)).size();
  }
};

// Runs from an empty board to a filled one, and then through the replies that must not take the
// filled one away.
TEST_F(GuildLeagueRanking, PointsGivenReachTheBoardItsTopListAndTheMembersShares) {
  ranking().GetMyRanking(true);
  game.WaitForReplies();
  EXPECT_EQ(ranking().t_Rank.text, Localize("GuildWar_1")) << "no entry: a new season";
  EXPECT_EQ(ranking().t_Score.text, "0");
  // Having no entry is a normal answer, so the toast of a failed request must not appear.
  EXPECT_NE(LastToast(), Localize("GuildWar_2"));

  // The two gifts are sent without waiting in between and must add up: 1200 + 5 = 1205.
  ranking().RankingUpdate(1200);
  ranking().RankingUpdate(5);
  game.WaitForReplies();
  ranking().Open();
  game.WaitForReplies();
  EXPECT_EQ(ranking().t_Rank.text, Localize("GuildWar_3", 1));
  EXPECT_EQ(ranking().t_Score.text, "1,205") << "with digit grouping, which the lobby reads";
  ASSERT_EQ(Rows("topPage"), 1);
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/league/ranking/topPage/rows/0"));
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/ranking/topPage/rows/0/t_GuildName"), "서리길드");
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/ranking/topPage/rows/0/t_score"), "1,205");

  game.Tap("guild/beGuild/pages/league/ranking/tabs/states");
  game.WaitForReplies();
  ASSERT_EQ(Rows("statesPage"), 1);
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/ranking/statesPage/rows/0/t_Nickname"),
            DataManager::instance().familyName);
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/ranking/statesPage/rows/0/t_Score"), "1,205");
  // The clock keeps running during the test, so only the date and the hour are compared exactly.
  EXPECT_THAT(game.Text("guild/beGuild/pages/league/ranking/statesPage/rows/0/t_TIme"),
              testing::MatchesRegex("2027-01-13 12:[0-9][0-9]:[0-9][0-9]"))
      << "in Korea";

  // An empty page leaves the rows that are there; a failed one too.
  game.Tap("guild/beGuild/pages/league/ranking/tabs/top");
  game.WaitForReplies();
  backend::Reply empty;
  empty.status = 200;
  empty.body = json::Object({{"rows", json::Array()}});
  game.network().On(backend::call::kGuildPage).Answer(empty);
  ranking().GetRanking();
  game.WaitForReplies();
  EXPECT_EQ(Rows("topPage"), 1);
  game.network().On(backend::call::kGuildPage).Fail(500);
  ranking().GetRanking();
  game.WaitForReplies();
  EXPECT_EQ(Rows("topPage"), 1);
  // One that cannot be read says so, and leaves them as well.
  backend::Reply unreadable = empty;
  // A rank may arrive as text, but it has to be a number; "first" makes the row unreadable
  // although the reply itself succeeded.
  unreadable.body = json::Object({{"rows", json::Array({json::Object({{"rank", "first"}})})}});
  game.network().On(backend::call::kGuildPage).Answer(unreadable);
  ranking().GetRanking();
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("GuildWar_4"));
  EXPECT_EQ(Rows("topPage"), 1);
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/league/ranking/topPage/rows/0"));

  // A row whose guild cannot be read is made, and never shown.
  game.network().On(backend::call::kGuildInfo).Fail(500);
  // The page is read this time, and the look-up of the guild behind its row fails, so the row
  // counts but stays hidden.
  ranking().GetRanking();
  game.WaitForReplies();
  ASSERT_EQ(Rows("topPage"), 1);
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/league/ranking/topPage/rows/0"));
}

// Goes to the standings by the lobby's button and again by the tab, since both must lead to the
// same page with its rows shown.
TEST_F(GuildLeagueRanking, TheLobbysRankingButtonShowsTheStandingsAndItsTabLeadsBack) {
  ranking().RankingUpdate(40);
  game.WaitForReplies();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/guild");
  game.Tap("guild/beGuild/tap/league");
  game.WaitForReplies();
  game.WaitUntil([&] { return game.Reachable("guild/beGuild/pages/league/lobby/ranking"); }, 5, "the lobby");
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_Points"), "40");

  game.Tap("guild/beGuild/pages/league/lobby/ranking");
  game.WaitForReplies();
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/league/lobby"));
  ASSERT_EQ(Rows("topPage"), 1);
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/league/ranking/topPage/rows/0"));
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/ranking/topPage/rows/0/t_score"), "40");

  game.Tap("guild/beGuild/pages/league/tabs/lobbyTab");
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/league/ranking"));
  game.WaitUntil([&] { return game.Reachable("guild/beGuild/pages/league/lobby/ranking"); }, 5, "the lobby");
  game.Tap("guild/beGuild/pages/league/tabs/rankingTab");
  game.WaitForReplies();
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/league/ranking/topPage/rows/0"));
}

// The difference matters beyond the text: no entry begins the season anew, as the next test shows,
// so a failed request must not be taken for one.
TEST_F(GuildLeagueRanking, OfSeveralEntriesTheFirstIsShownAndAFailedPlaceIsToldApartFromNone) {
  backend::Reply two;
  two.status = 200;
  two.body = json::Object(
      {{"rows",
        json::Array(
            {json::Object({{"rank", "3"}, {"guildInDate", "a"}, {"guildName", "A"}, {"score", 40}}),
             json::Object({{"rank", "4"}, {"guildInDate", "b"}, {"guildName", "B"}, {"score", 30}})})}});
  game.network().On(backend::call::kGuildPlace).Answer(two);
  ranking().GetMyRanking(true);
  game.WaitForReplies();
  // Rank and score are compared as a pair, so they cannot come from two different entries.
  EXPECT_EQ(std::tuple(ranking().t_Rank.text, ranking().t_Score.text),
            std::tuple(Localize("GuildWar_3", 3), "40"));

  game.network().On(backend::call::kGuildPlace).Fail(500);
  ranking().GetMyRanking(true);
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("GuildWar_2"));
  EXPECT_EQ(ranking().t_Score.text, "40") << "kept";
}

// The record has three numbers: season victories, season defeats and the matches of the day. The
// first two belong to the season and go with it, while the third belongs to the day and stays.
TEST_F(GuildLeagueRanking, AGuildOffTheBoardStartsThePlayersSeasonAgainAndKeepsTheDaysMatches) {
  GuildPVPManager& league = GuildPVPManager::instance();
  league.Refresh();
  // Writes the same 4, 2 and 3 to memory and to the save file, so that a reset which reaches only
  // one of them is noticed.
  const auto played = [&] {
    league.victory_Season = 4;
    league.defeat_Season = 2;
    league.matchingCount = 3;
    storage::Save(DataManager::instance().familySaveFile, "GuildPVPRecord",
                  GuildPVPRecord{4, 2, 3, league.initTime}.ToText());
  };
  // Reads the record back from the save file and not from the manager, to see what would be loaded
  // next time.
  const auto record = [] {
    const GuildPVPRecord stored = GuildPVPRecord::Parse(
        storage::Load<std::string>(DataManager::instance().familySaveFile, "GuildPVPRecord"));
    return std::tuple(stored.victories, stored.defeats, stored.matches);
  };
  ranking().RankingUpdate(30);
  game.WaitForReplies();
  played();
  ranking().GetMyRanking(true);
  game.WaitForReplies();
  EXPECT_EQ(ranking().t_Score.text, "30");
  EXPECT_EQ(record(), std::tuple(4, 2, 3)) << "the season goes on";

  // The season ends: the board no longer has the guild.
  ASSERT_GE(game.server().Operate().EndGuildSeason(), 1);
  // Noted to show that the new season does not begin a new day as well.
  const text::DateTime dayStart = league.initTime;
  ranking().GetMyRanking(true);
  game.WaitForReplies();
  EXPECT_EQ(std::tuple(ranking().t_Rank.text, ranking().t_Score.text),
            std::tuple(Localize("GuildWar_1"), "0"));
  EXPECT_NE(LastToast(), Localize("GuildWar_2"));
  EXPECT_EQ(record(), std::tuple(0, 0, 3)) << "the day's matches stay";
  // The manager in memory must agree with the file: 4, 2, 3 has become 0, 0, 3 in both.
  EXPECT_EQ(std::tuple(league.victory_Season, league.defeat_Season, league.matchingCount),
            std::tuple(0, 0, 3));
  EXPECT_EQ(league.initTime, dayStart);
}

}  // namespace
}  // namespace game
