/*
 * Seeds a database with made-up guilds and checks, through the calls a player's device makes, that
 * they form a consistent world to join and compete with. The operator fixture seeds, Mira's device
 * reads the guilds back, and LeagueReadyMembers and Sum reduce the replies to numbers. The later
 * tests change what the seed finds: a nickname already held, or a population whose guilds were
 * deleted. When Mira signs in matters, since a nickname taken before the seed costs the population
 * an account.
 */
#include "fixtures/service_test.h"
#include "platform/backend/cell.h"
#include "platform/backend/guild.h"
#include "platform/content/content.h"
#include "server/seed/population.h"

namespace {

using namespace backend;
using GuildSeeding = fixtures::ServiceTest;
RUN_ON_BOTH_DATABASES(GuildSeeding);

// The columns of Mira's own guild. A joinMethod of 0 is the value counted as open further down.
const Params kColumns{{"symbol", 0}, {"joinMethod", 0}};

// The league picks any member, and fights its strongest character: the members who have one of level 50 or
// above.
int LeagueReadyMembers(fixtures::Device& device, const std::string& guild) {
  // Reads at most 100 members and ten Character rows for each, so a strong character beyond those
  // limits would not count.
  int ready = 0;
  for (const Cell& member : device.Call(GetGuildMembers(guild, 100)).Rows()) {
    const std::vector<Cell> rows =
        device.Call(GetRowsOf("Character", member["gamerInDate"].AsText(), 10)).Rows();
    // The any_of result adds 0 or 1, so a member with three characters of level 60 still counts
    // once.
    ready += std::ranges::any_of(
        rows, [](const Cell& row) { return row["Level"].AsInt() >= 50 && row["CombatPower"].AsLong() > 0; });
  }
  return ready;
}

// Adds up the contributions in one goods list; an empty list gives 0.
std::int64_t Sum(const json::Value& users) {
  std::int64_t sum = 0;
  for (const json::Value& user : users.items()) sum += user["totalAmount"].AsLong();
  return sum;
}

TEST_P(GuildSeeding, ALonePlayerFindsADirectoryRankingLeagueAndWarOfRivalGuilds) {
  operate.SeedPopulation();
  mira.SignIn().Call(CreateNickname("Mira"));
  const std::vector<Cell> guilds = mira.Call(GetGuildList(100)).Rows();
  // Asserted rather than expected, because the loop and the board checks below say nothing useful
  // about a wrong number of guilds.
  ASSERT_EQ(guilds.size(), server::Population::kGuilds);

  const json::Value rules = content::Settings("guild");
  const json::Value& levels = rules["guildExpList"];
  for (const Cell& guild : guilds) {
    const std::string id = guild["inDate"].AsText(), name = guild["guildName"].AsText();
    const std::vector<Cell> members = mira.Call(GetGuildMembers(id, 100)).Rows();
    // The checks below read members[0], so a guild with too few members has to end the test here.
    ASSERT_GE(members.size(), 3u) << name;
    EXPECT_EQ(guild["memberCount"].AsInt(), std::ssize(members)) << name;
    EXPECT_EQ(members[0]["position"].AsText(), "master") << name;
    EXPECT_EQ(members[0]["gamerInDate"].AsText(), guild["masterInDate"].AsText()) << name;
    EXPECT_LE(guild["viceMasterList"].items().size(), 3u) << name;
    EXPECT_EQ(mira.Call(GetUserInfo(members[0]["gamerInDate"].AsText())).body["row"]["guildName"].AsText(),
              name);

    const json::Value goods = mira.Call(GetGuildGoodsById(id)).body["goods"];
    const std::int64_t fame = goods["totalGoods1Amount"].AsLong();
    // The level is the number of thresholds, taken in ascending order, that the fame has reached.
    // With thresholds of 0, 300 and 900, a fame of 450 would pass two, giving level 2 and room for
    // ten members.
    int level = 0;
    while (level < static_cast<int>(levels.size()) && levels[level].AsLong() <= fame) ++level;
    EXPECT_LE(std::ssize(members), 5 * level) << name << ": within its capacity";
    for (int kind = 1; kind <= 3; ++kind) {
      const std::string n = std::to_string(kind);
      EXPECT_GT(goods["totalGoods" + n + "Amount"].AsLong(), 0) << name << " " << n;
      EXPECT_EQ(Sum(goods["goods" + n + "UserList"]), goods["totalGoods" + n + "Amount"].AsLong())
          << name << ": the members' shares make the total";
    }
    // The same fame seen from the member list: what the members gave has to agree with the total
    // in the goods reply.
    std::int64_t shares = 0;
    for (const Cell& member : members) shares += member["totalGoods1Amount"].AsLong();
    EXPECT_EQ(shares, fame) << name;

    EXPECT_GE(LeagueReadyMembers(mira, id), 2) << name;
  }
  // A guild holding none of a goods has no entry on its board, so full boards also depend on the
  // amounts above zero checked in the loop.
  for (const char* board : {"guild-fame", "guild-war", "guild-league"}) {
    EXPECT_EQ(mira.Call(GetGuildPage(board, 100, 0)).body["rows"].size(), server::Population::kGuilds)
        << board;
  }
  const auto joiningBy = [&](int method) {
    return std::ranges::count_if(guilds, [&](const Cell& g) { return g["joinMethod"].AsInt() == method; });
  };
  EXPECT_GT(joiningBy(0), 0) << "open";
  EXPECT_GT(joiningBy(1), 0) << "by approval";
  EXPECT_EQ(joiningBy(2), 1) << "closed";

  // Her own guild's first league points meet the rivals around it.
  const std::string own = mira.Call(CreateGuild("Ember", 3, kColumns, "KR")).body["guildInDate"].AsText();
  // Five points put her guild on the league board, last as long as the seeded guilds all hold
  // more. Asking for one neighbour on either side then gives two rows, since nobody stands below
  // her.
  ASSERT_EQ(mira.Status(UpdateGuildGoods("guild-league", 3, true, 5)), 204);
  const json::Value around = mira.Call(GetGuildsAround("guild-league", 1)).body["rows"];
  ASSERT_EQ(around.size(), 2u) << "the last, and the one ahead of it";
  EXPECT_EQ(around[1]["guildInDate"].AsText(), own);
  EXPECT_EQ(around[1]["rank"].AsText(), std::to_string(server::Population::kGuilds + 1));
  // An open rival takes her in at once, once she has left her own.
  ASSERT_EQ(mira.Status(WithdrawGuild()), 204);
  const auto first_open =
      std::ranges::find_if(guilds, [](const Cell& g) { return g["joinMethod"].AsInt() == 0; });
  const Reply joined = mira.Call(ApplyToGuild((*first_open)["inDate"].AsText()));
  EXPECT_TRUE(joined.body["joined"].AsBool()) << joined.ToString();
}

// A player who holds a made-up family's name before the seed leaves the population one account short, and its
// levels fall otherwise: the weakest guilds still have members for the league.
TEST_P(GuildSeeding, APlayerHoldingAMadeUpNameLeavesEveryGuildTwoMembersForTheLeague) {
  server::Options options = service.service().options();
  support::TempFolder elsewhere;
  options.database = elsewhere.path() + "/elsewhere.db";
  options.seedNewDatabase = true;
  // A second service seeds a database of its own, and the name of its first account is one that
  // the seed under test will also want. The service is a temporary, gone at the end of this
  // statement and so before its folder.
  const std::string taken = server::Service(options)
                                .database()
                                .QueryValue("SELECT nickname FROM accounts ORDER BY id LIMIT 1")
                                .AsText();
  mira.SignIn().Call(CreateNickname(taken));
  // SeedPopulation returns the number of accounts it added, one fewer because the name is held.
  ASSERT_EQ(operate.SeedPopulation(), server::Population::kAccounts - 1);

  const std::vector<Cell> guilds = mira.Call(GetGuildList(100)).Rows();
  ASSERT_EQ(guilds.size(), server::Population::kGuilds);
  for (const Cell& guild : guilds)
    EXPECT_GE(LeagueReadyMembers(mira, guild["inDate"].AsText()), 2) << guild["guildName"].AsText();
}

TEST_P(GuildSeeding, APopulationSeededBeforeItHadGuildsGetsThemOnceAtTheNextSeed) {
  server::Database& database = service.service().database();
  operate.SeedPopulation();
  database.Execute("DELETE FROM guild_contributions");
  database.Execute("DELETE FROM guild_goods");
  database.Execute("DELETE FROM guild_members");
  database.Execute("DELETE FROM guilds");
  // The settings row goes along with the guild rows, so that the database looks as it would if
  // guilds had never been seeded.
  database.Execute("DELETE FROM settings WHERE name = 'seeded_guilds'");

  EXPECT_EQ(operate.SeedPopulation(), 0) << "no more accounts";
  EXPECT_EQ(database.QueryValue("SELECT COUNT(*) FROM guilds").AsInt(), server::Population::kGuilds);
  // Comparing whole dumps catches any changed row, where a count of guilds would miss an altered
  // or replaced one.
  const std::string before = Dump();
  operate.SeedPopulation();
  EXPECT_EQ(Dump(), before) << "and a second run adds nothing";
}

}  // namespace
