/*
 * Tests the guild ranking tab by tapping and typing in the real window against a seeded local
 * server. Opening the tab loads a page of the board, then reads the guilds on it one request at a
 * time or together, so the tests settle after a tap before they compare rows. Expected ranks come
 * partly from the server's own row count. Faults set on the guild read delay or fail single
 * replies to show that a page stays consistent.
 */
#include <set>

#include "game/guild/my_guild_manager.h"
#include "game/guild/ranking/guild_ranking_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/wire.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/game_test.h"

// The guilds by fame, from the guild's own page: pages of ten, a search by name, and pages left before their
// guilds are all read.
namespace game {
namespace {

class GuildRanking : public support::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    game.Wait(1);
    DataManager::instance().totalLevel = 20;
    // Twelve rival guilds with their fame, and the player's own with a little.
    ASSERT_EQ(game.server().Operate().SeedPopulation() > 0, true);
    // Requests go out through the current game's client, so the player's game is made current
    // before its guild is created.
    game.app().MakeCurrent();
    const backend::Params columns{
        {"symbol", 3},           {"notice", ""},   {"introduce", "우리 길드"}, {"guildLog", ""},
        {"rewardBreakdown", ""}, {"levelLimt", 0}, {"combatPowerLimit", 0},    {"joinMethod", 2}};
    ASSERT_TRUE(Ask(backend::CreateGuild("화롯가", 3, columns, "KR")).IsSuccess());
    // A guild without fame has no place on the board, so this one point is what lets the player's
    // guild be ranked and found by name.
    ASSERT_TRUE(Ask(backend::UpdateGuildGoods("guild-fame", 1, true, 1)).IsSuccess());
    // The membership is loaded before the menu is tapped, so the guild entry opens the page of a
    // player who has a guild.
    MyGuildManager::instance().GetMyGuild(false);
    game.WaitForReplies();
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/guild");
  }
  // Sends as whichever game is current, so callers with two games must switch first.
  static backend::Reply Ask(backend::Request request) {
    return backend::Client::instance().Call(std::move(request));
  }
  GuildRankingManager& ranking() { return GuildRankingManager::instance(); }
  void Settle() {
    game.WaitForReplies();
    game.Wait(0.2);
  }
  // The ranks of the rows on the screen, in their order.
  std::vector<int> ShownRanks() {
    std::vector<int> ranks;
    for (int row = 0; row < ranking().guildRanking.size(); ++row) {
      if (game.Visible("guild/beGuild/pages/ranking/rows/" + std::to_string(row)))
        ranks.push_back(ranking().guildRanking[row].rank);
    }
    return ranks;
  }
  // Counts the rows the service returns for the board, bypassing the window's paging, so the
  // expected ranks do not depend on the code under test.
  int guilds() {
    return static_cast<int>(backend::Client::instance()
                                .Call(backend::GetGuildPage(ranking().rankingUUID, 50, 0))
                                .body["rows"]
                                .size());
  }
};

TEST_F(GuildRanking, PagesOfTenInBoardOrderAndTheEndsRefuse) {
  const int total = guilds();
  // The two bounds ensure that a second page exists and is the last. With 13 guilds, the first
  // page holds ranks 1 to 10 and the second 11, 12 and 13.
  ASSERT_GT(total, GuildRankingManager::kPerPage);
  ASSERT_LE(total, 2 * GuildRankingManager::kPerPage);
  game.Tap("guild/beGuild/tap/ranking");
  Settle();
  EXPECT_THAT(ShownRanks(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_FALSE(ranking().guildRanking[0].indate.empty());
  EXPECT_EQ(game.Text("guild/beGuild/pages/ranking/rows/0/t_Rank"), Localize("Illusion_23", 1));

  // Refused at once on page 0, so the toast is checked without settling.
  game.Tap("guild/beGuild/pages/ranking/prev");
  EXPECT_EQ(LastToast(), Localize("Guild_29"));
  EXPECT_EQ(ranking().page, 0);

  game.Tap("guild/beGuild/pages/ranking/next");
  Settle();
  std::vector<int> second;
  for (int rank = 11; rank <= total; ++rank) second.push_back(rank);
  EXPECT_EQ(ShownRanks(), second);
  // The last page with guilds: the next one is empty, so the window stays here.
  game.Tap("guild/beGuild/pages/ranking/next");
  Settle();
  EXPECT_EQ(LastToast(), Localize("Guild_30"));
  EXPECT_EQ(ranking().page, 1);
  EXPECT_EQ(ShownRanks(), second);
  // Past the 25th page nothing is asked: the page shown stays.
  ranking().page = GuildRankingManager::kLastPage;
  game.Tap("guild/beGuild/pages/ranking/next");
  Settle();
  EXPECT_EQ(LastToast(), Localize("Guild_30"));
  EXPECT_EQ(ranking().page, GuildRankingManager::kLastPage);
  EXPECT_EQ(ShownRanks(), second);

  // Another tab, and back: the ranking starts again on its first page.
  game.Tap("guild/beGuild/tap/myGuild");
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/ranking"));
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/myGuild"));
  game.Tap("guild/beGuild/tap/ranking");
  Settle();
  EXPECT_EQ(ranking().page, 0);
  EXPECT_THAT(ShownRanks(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(GuildRanking, ALeftPageCountsNoneOfItsLateReplies) {
  game.Tap("guild/beGuild/tap/ranking");
  Settle();
  // The first page's guilds answer late; the player moves on meanwhile.
  game.network().On(backend::call::kGuildInfo).Delay(1).Times(GuildRankingManager::kPerPage);
  ranking().GetGuildRanking(false);
  // Long enough for the page's list to arrive and its guild reads to go out under the delay.
  // Clearing the fault afterwards leaves the second page's reads prompt.
  game.Wait(0.1);
  game.network().Clear();
  game.Tap("guild/beGuild/pages/ranking/next");
  Settle();
  // Outlasts the one-second delay, so the first page's late replies have arrived before the rows
  // are compared.
  game.Wait(1.5);
  Settle();
  std::vector<int> second;
  for (int rank = 11; rank <= guilds(); ++rank) second.push_back(rank);
  EXPECT_EQ(ShownRanks(), second);
  // The size is checked too, because a late guild added without a visible row would escape the
  // comparison of shown ranks.
  EXPECT_EQ(ranking().guildRanking.size(), static_cast<int>(second.size()));
}

TEST_F(GuildRanking, AGuildThatCannotBeReadIsLeftOutOfItsPage) {
  // The first three reads succeed and the fourth fails, so rank 4 is missing. The guilds after it
  // keep their board ranks instead of moving up.
  game.network().On(backend::call::kGuildInfo).After(3).Fail(500);
  game.Tap("guild/beGuild/tap/ranking");
  Settle();
  EXPECT_THAT(ShownRanks(), testing::ElementsAre(1, 2, 3, 5, 6, 7, 8, 9, 10));
}

TEST_F(GuildRanking, ASearchShowsTheGuildsPlaceOrSaysWhyNot) {
  game.Tap("guild/beGuild/tap/ranking");
  Settle();
  // Taken as a copy, since the search empties the list it comes from.
  const std::string second = ranking().guildRanking[1].guildName;

  game.Type("guild/beGuild/pages/ranking/search", second);
  game.Tap("guild/beGuild/pages/ranking/searchButton");
  Settle();
  ASSERT_EQ(ranking().found.size(), 1);
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/ranking/found/0"));
  // The rank is the guild's place on the whole board, not its position among the results, where it
  // is row 0.
  EXPECT_EQ(ranking().found[0].rank, 2);
  EXPECT_EQ(game.Text("guild/beGuild/pages/ranking/found/0/t_Name"), second);
  EXPECT_EQ(ranking().guildRanking.size(), 0);

  game.Type("guild/beGuild/pages/ranking/search", "없는길드");
  game.Tap("guild/beGuild/pages/ranking/searchButton");
  Settle();
  EXPECT_EQ(LastToast(), Localize("Guild_20"));
  EXPECT_EQ(ranking().found.size(), 0);
  EXPECT_EQ(ShownRanks().size(), 10u) << "the page is loaded again";

  // A guild without fame has no place on the board.
  driver::Game rival({.sameServerAs = &game});
  // Entering the scene leaves the rival's game current, so the guild below is created for the
  // rival, who has none yet. The player's game must be made current again before the search.
  rival.EnterMainScene(2);
  const backend::Params columns{{"symbol", 0},           {"notice", ""},          {"introduce", ""},
                                {"guildLog", ""},        {"rewardBreakdown", ""}, {"levelLimt", 0},
                                {"combatPowerLimit", 0}, {"joinMethod", 0}};
  ASSERT_TRUE(Ask(backend::CreateGuild("빈깃발", 3, columns, "KR")).IsSuccess());
  game.app().MakeCurrent();
  game.Type("guild/beGuild/pages/ranking/search", "빈깃발");
  game.Tap("guild/beGuild/pages/ranking/searchButton");
  Settle();
  EXPECT_EQ(LastToast(), Localize("Guild_31"));
}

TEST_F(GuildRanking, ARowsJoinButtonsAskTheServiceWhichRefusesAMemberOfAnotherGuild) {
  game.Tap("guild/beGuild/tap/ranking");
  Settle();
  // Gives the first row with this join method, or -1 if the page has none; the assertions below
  // stop the test before -1 could end up in a widget path.
  const auto rowWith = [&](int joinMethod) {
    for (int row = 0; row < ranking().guildRanking.size(); ++row)
      if (ranking().guildRanking[row].joinMethod == joinMethod) return row;
    return -1;
  };
  const std::string own = MyGuildManager::instance().myGuildIndate;
  const int open = rowWith(0), approving = rowWith(1);
  ASSERT_GE(open, 0);
  ASSERT_GE(approving, 0);
  for (const auto& [row, button] : {std::pair(open, "directButton"), std::pair(approving, "requestButton")}) {
    game.Tap(fmt::format("guild/beGuild/pages/ranking/rows/{}/{}", row, button));
    Settle();
    EXPECT_EQ(LastToast(), Localize("Guild_2")) << button << ": the player has a guild already";
    // The refusal must also leave the player's membership as it was.
    EXPECT_EQ(MyGuildManager::instance().myGuildIndate, own);
  }

  // The player's own guild, found by its name, is closed; its row says it is the player's.
  game.Type("guild/beGuild/pages/ranking/search", "화롯가");
  game.Tap("guild/beGuild/pages/ranking/searchButton");
  Settle();
  ASSERT_EQ(ranking().found.size(), 1);
  // The guild was created with join method 2, so its row offers this button instead of the two
  // tapped above. The answer needs no reply from the service, hence no settling.
  game.Tap("guild/beGuild/pages/ranking/found/0/ImpossibleButton");
  EXPECT_EQ(LastToast(), Localize("Guild_9"));
}

}  // namespace
}  // namespace game
