/*
 * Plays guild league fights from the lobby to the result and checks the points on the board, the
 * tokens and the record in the account file. The fixture builds the guild with direct server
 * calls, then lets the game's manager read it. A fight leaves a mark in the account file while it
 * runs, and the next opening of the lobby turns a mark left by a killed game into one loss.
 */
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/league/guild_pvp_map.h"
#include "game/guild/league/guild_pvp_ranking_manager.h"
#include "game/guild/league/guild_pvp_rules.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/storage/storage.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/mode_test.h"

namespace game {
namespace {

// A member of a new guild among the seeded rival guilds.
class GuildLeagueJourney : public support::ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    game.server().Operate().SeedPopulation();
    backend::Client& client = backend::Client::instance();
    ASSERT_TRUE(client.Call(backend::CreateGuild("Hearth", 3, backend::Params{}, "KR")).IsSuccess());
    // Some fame, as a donation would give it, puts the guild on the fame board among the rivals.
    ASSERT_TRUE(client.Call(backend::UpdateGuildGoods(fameBoard, 1, true, 300)).IsSuccess());
    // The guild was made behind the manager's back, so the manager has to fetch it before a window
    // can show it.
    MyGuildManager::instance().GetMyGuild(false);
    game.WaitForReplies();
  }

  static GuildPVPManager& league() { return GuildPVPManager::instance(); }
  static std::int64_t Tokens() { return GoodsManager::instance().GetGoods(Goods::GuildToken); }
  static const std::string& AccountFile() { return DataManager::instance().familySaveFile; }
  // Parsed from the account file and not taken from the live manager, so it shows what has really
  // been saved.
  static GuildPVPRecord Record() {
    return GuildPVPRecord::Parse(storage::Load<std::string>(AccountFile(), "GuildPVPRecord"));
  }
  // The guild's league points, as the board holds them.
  static std::int64_t LeaguePoints() {
    const backend::Reply reply = backend::Client::instance().Call(backend::GetGuildPlace(
        GuildPVPRankingManager::instance().rankingUUID, MyGuildManager::instance().myGuildIndate));
    // A failed reply gives -1, which keeps a guild without a place on the board apart from one
    // with 0 points.
    return reply.IsSuccess() ? reply.body["rows"][0]["score"].AsLong() : -1;
  }
  void OpenLobby() {
    driver::OpenLobby(game, "guild");
    game.Tap("guild/beGuild/tap/league");
    game.WaitForReplies();
    game.WaitUntil([&] { return game.Visible("guild/beGuild/pages/league/lobby/match"); }, 5, "the lobby");
  }
  void StartFight() {
    game.Tap("guild/beGuild/pages/league/lobby/match");
    // Ends when the fight's map is up or when the search has stopped without one. The assertion
    // after it tells the two apart and prints the toast as the reason.
    game.WaitUntil([] { return modes().guildPVPMap || !league().isProgress; }, 30, "the search");
    ASSERT_TRUE(modes().guildPVPMap) << LastToast();
    game.WaitUntil([] { return !LoadingManager::instance().on; }, 30, "the fight");
  }

  const std::string fameBoard = "guild-fame";
};

TEST_F(GuildLeagueJourney, AWinGivesTwentyPointsAndTwoTokens_AFightCutShortIsOneLossAtTheNextVisit) {
  // A reference into the live character, so the huge attack and health count in the fight and
  // decide it for the player.
  auto& totals = DataManager::instance().characters.at(0).abilitys;
  totals[Code(Item_Ability_Type::공격력)] = 1'000'000'000;
  totals[Code(Item_Ability_Type::체력)] = 1'000'000'000;
  OpenLobby();
  game.Tap("guild/beGuild/pages/league/lobby/fighter");
  game.Tap("guildLeagueFighters/rows/0/toggle");
  game.Tap("guildLeagueFighters/ok");

  const std::int64_t tokens = Tokens();
  StartFight();
  // The blue side must carry a rival's name, neither the player's own guild nor an empty text.
  EXPECT_NE(game.Text("guildLeagueNames/t_BlueGuildName"), "Hearth");
  EXPECT_FALSE(game.Text("guildLeagueNames/t_BlueGuildName").empty());
  game.WaitUntil([&] { return game.Visible("guildLeagueResult/leave"); }, 60, "the result");
  EXPECT_EQ(game.Text("guildLeagueResult/t_ClearTitle"), Localize("PVP_12"));
  game.WaitForReplies();
  EXPECT_EQ(LeaguePoints(), 20);
  EXPECT_EQ(Tokens(), tokens + 2);
  game.Tap("guildLeagueResult/leave");
  // The lobby's button alone is not enough; the fight's map must be gone as well before the next
  // fight starts.
  game.WaitUntil(
      [&] { return game.Visible("guild/beGuild/pages/league/lobby/match") && !modes().guildPVPMap; }, 30,
      "the lobby again");
  game.WaitForReplies();
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_Points"), "20");
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_RemainingCount"), "9 / 10");

  // The game is killed during the next fight: the next visit of the lobby counts exactly one loss.
  StartFight();
  // The mark is already on disk while the fight runs, which is why it survives the crash below.
  EXPECT_EQ(storage::Load(AccountFile(), "guildPVPStatus", 0), 1);
  game.Wait(1);
  game.Crash();
  game.EnterMainScene();
  game.Wait(3);
  while (BackStack::Count() > 0) game.Back();
  OpenLobby();
  game.WaitForReplies();
  // Opening the lobby has settled the fight and cleared the mark.
  EXPECT_EQ(storage::Load(AccountFile(), "guildPVPStatus", 0), 0);
  EXPECT_EQ(Record().victories, 1);
  EXPECT_EQ(Record().defeats, 1);
  EXPECT_EQ(Record().matches, 2);
  // The win paid 2 tokens and the loss pays 1, which makes 3; the points go from 20 to 25 in the
  // same way.
  EXPECT_EQ(Tokens(), tokens + 3);
  EXPECT_EQ(LeaguePoints(), 25);
  EXPECT_FALSE(game.Visible("guildLeagueResult/leave")) << "settled without a result";
  while (BackStack::Count() > 0) game.Back();
  // With the mark cleared, another visit must change neither the defeats nor the points.
  OpenLobby();
  EXPECT_EQ(Record().defeats, 1) << "settled once";
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_Points"), "25");
}

}  // namespace
}  // namespace game
