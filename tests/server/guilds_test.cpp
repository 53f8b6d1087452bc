/*
 * Exercises guilds through service requests: founding, joining, editing columns, giving and
 * spending goods, ranking, and the same calls racing on two servers. The first test talks through
 * the fixture's devices; the others sign up as many players as they need and send each request
 * with Ask at a fixed time. Most refusals are told apart by status alone, so the tests set up the
 * caller's nickname, membership and role first, leaving one reason for a refusal. The race tests
 * finish by checking totals or row counts, which would show a lost or doubled write.
 */
#include <array>

#include "fixtures/race.h"
#include "platform/backend/cell.h"
#include "platform/backend/crypto.h"
#include "platform/backend/guild.h"

namespace {

using namespace backend;
using GuildService = fixtures::ServiceTest;
RUN_ON_BOTH_DATABASES(GuildService);

// Column names have to match the service's own spelling, levelLimt included, because an unknown
// column is refused with 400. The joinMethod of 0 does not by itself admit applicants at once: a
// guild founded with these columns still keeps them waiting until SetImmediateAcceptance.
const Params kColumns{{"symbol", 2},           {"notice", "Welcome"},   {"introduce", "Hello"},
                      {"guildLog", ""},        {"rewardBreakdown", ""}, {"levelLimt", 0},
                      {"combatPowerLimit", 0}, {"joinMethod", 0}};

// Keeps all but the name constant, so that a refused founding comes down to the name or the
// caller.
Request Found(std::string_view name) { return CreateGuild(name, 3, kColumns, "KR"); }

// Turns the guild object of a reply into a Cell, so that its columns can be read like those of a
// listed row.
Cell Guild(const Reply& reply) { return Cell::ReadRow(reply.body["guild"]); }

using fixtures::Ask;
using fixtures::Player;

// Creates an account and names it, since founding a guild without a nickname is refused with 403.
// The result holds the access token and account id that Ask needs to speak for this player. Names
// must differ within a test.
Player SignUp(server::Service& service, const std::string& name, UnixMillis now) {
  const json::Value session = Ask(service, {}, CustomSignUp(name, "a secret word"), now).body;
  Player player{session["accessToken"].AsText(), session["inDate"].AsText()};
  EXPECT_TRUE(Ask(service, player, CreateNickname(name), now).IsSuccess());
  return player;
}

TEST_P(GuildService, AFoundedGuildHasItsColumnsItsMasterAndItsName) {
  mira.SignIn().Call(CreateNickname("Mira"));
  jun.SignIn();
  EXPECT_EQ(mira.Status(GetMyGuildInfo()), 412) << "no guild yet";
  // Jun has signed in but not yet chosen a nickname, so this 403 must be checked before the next
  // line names him.
  EXPECT_EQ(jun.Status(Found("Ember")), 403) << "no nickname yet";
  jun.Call(CreateNickname("Jun"));

  const Reply created = mira.Call(Found("Ember"));
  ASSERT_TRUE(created.IsSuccess()) << created.ToString();
  const std::string id = created.body["guildInDate"].AsText();
  const Cell guild = Guild(mira.Call(GetMyGuildInfo()));
  EXPECT_EQ(guild["inDate"].AsText(), id);
  EXPECT_EQ(guild["guildName"].AsText(), "Ember");
  EXPECT_EQ(guild["masterNickname"].AsText(), "Mira");
  EXPECT_EQ(guild["masterInDate"].AsText(), mira.client().accountId());
  EXPECT_EQ(guild["memberCount"].AsInt(), 1);
  EXPECT_EQ(guild["viceMasterList"].items().size(), 0);
  EXPECT_EQ(guild["symbol"].AsInt(), 2);
  EXPECT_EQ(guild["notice"].AsText(), "Welcome");
  EXPECT_EQ(guild["joinMethod"].AsInt(), 0);
  EXPECT_EQ(jun.Call(GetGuildIdByName("ember")).body["guildInDate"].AsText(), id) << "in any case";
  EXPECT_EQ(Guild(jun.Call(GetGuildInfoById(id)))["guildName"].AsText(), "Ember");
  EXPECT_EQ(jun.Call(GetGuildList(10)).body["rows"].size(), 1);
  EXPECT_EQ(jun.Call(GetUserInfo(mira.client().accountId())).body["row"]["guildName"].AsText(), "Ember");

  const Reply mine = mira.Call(Found("Other"));
  EXPECT_EQ(mine.status, 412);
  // Both a bad name and a second guild are answered with 412; the message mentions guildName only
  // when the name is at fault.
  EXPECT_EQ(mine.message.find("guildName"), std::string::npos) << "one guild for an account";
  // Jun has a nickname and no guild yet, which leaves the name, equal to Ember but for its case,
  // as the one cause of the 409.
  EXPECT_EQ(jun.Status(Found("EMBER")), 409) << "one guild for a name";
  struct Case {
    std::string name;
    int status;
    bool aboutTheName;
  };
  // Jun founds the one good name's guild; then the next good name is refused as his second guild.
  for (const Case& c : std::vector<Case>{{"E", 412, true},
                                         {"Em ber", 412, true},
                                         {"Em-ber", 412, true},
                                         {"123456789", 412, true},
                                         {std::string(40 * 3, 'x'), 412, true},
                                         {"불꽃", 200, false},
                                         {"炎之", 412, false}}) {
    // The order of the table matters. The bad names come while Jun has no guild, 불꽃 then makes him
    // a master, and 炎之 gets a 412 that does not mention guildName.
    const Reply reply = jun.Call(Found(c.name));
    EXPECT_EQ(reply.status, c.status) << c.name;
    EXPECT_EQ(reply.message.find("guildName") != std::string::npos, c.aboutTheName) << c.name;
  }
  // Names that others would read as one already taken: another case, a compatibility ideograph or a
  // full-width letter.
  server::Service& served = service.service();
  // Bo takes the ordinary ideograph U+8C48, to which the compatibility ideograph U+F900
  // normalizes, so that Lo's attempt below collides with it.
  ASSERT_EQ(Ask(served, SignUp(served, "Bo", kStart), Found("\u8C48\u8C48"), kStart).status, 200);
  const Player lo = SignUp(served, "Lo", kStart);
  // Lo stays without a guild because all three attempts fail, so each status is about the name.
  // The full-width letter gets 412, refused as a name, where the other two get 409 as already
  // taken.
  for (const auto& [name, status] : {std::pair{"eMBER", 409}, {"\uF900\uF900", 409}, {"\uFF25mber", 412}}) {
    EXPECT_EQ(Ask(served, lo, Found(name), kStart).status, status) << name;
  }
  // A search finds no guild, rather than failing, for what no guild can be named.
  for (const std::string& typed :
       {std::string("Nowhere"), std::string(), std::string("Ember "), std::string(300, 'E')})
    EXPECT_EQ(jun.Status(GetGuildIdByName(typed)), 404) << typed;
  // Guild ids are creation times, so a well-formed time one millisecond before the start belongs
  // to no guild.
  EXPECT_EQ(jun.Status(GetGuildInfoById(ToIsoTime(kStart - 1))), 404);
  // Jun already has a guild, yet these answers are 400 and not 412: the columns are checked before
  // his membership. The joinMethod values accepted in these tests are 0, 1 and 2.
  EXPECT_EQ(jun.Status(CreateGuild("Third", 3, {{"colour", 1}}, "KR")), 400);
  EXPECT_EQ(jun.Status(CreateGuild("Third", 3, {{"joinMethod", 3}}, "KR")), 400);
}

TEST_P(GuildService, ApplyingJoinsAtOnceOnlyWhereTheMasterSaidSoAndNeverPastTheCapacity) {
  const Player master = SignUp(service.service(), "Master", kStart);
  // Fixes the clock at kStart, so nothing in this test depends on time passing between calls.
  const auto ask = [&](const Player& player, const Request& request) {
    return Ask(service.service(), player, request, kStart);
  };
  const std::string guild = ask(master, Found("Ember")).body["guildInDate"].AsText();
  const Player first = SignUp(service.service(), "First", kStart);

  const Reply waiting = ask(first, ApplyToGuild(guild));
  ASSERT_TRUE(waiting.IsSuccess()) << waiting.ToString();
  EXPECT_FALSE(waiting.body["joined"].AsBool()) << "by approval until the master opens it";
  EXPECT_EQ(ask(first, ApplyToGuild(guild)).status, 409) << "applied already";
  // An outsider gets 412 here, while a member who is not the master gets 403 a few lines below.
  EXPECT_EQ(ask(first, SetImmediateAcceptance(true)).status, 412) << "not a member";
  EXPECT_EQ(ask(master, SetImmediateAcceptance(true)).status, 204);
  // The earlier application is still waiting, yet applying again now joins instead of giving 409,
  // because the master has opened the guild in between.
  EXPECT_TRUE(ask(first, ApplyToGuild(guild)).body["joined"].AsBool());
  EXPECT_EQ(ask(first, ApplyToGuild(guild)).status, 412) << "a member already";
  EXPECT_EQ(ask(first, SetImmediateAcceptance(false)).status, 403) << "only the master";
  EXPECT_EQ(Guild(ask(first, GetMyGuildInfo()))["memberCount"].AsInt(), 2);

  // A guild without fame is at level 1: five members.
  for (int i = 0; i < 3; ++i) {
    // The master, First and these three joiners make five, which fills level 1.
    EXPECT_TRUE(ask(SignUp(service.service(), "Joiner" + std::to_string(i), kStart), ApplyToGuild(guild))
                    .body["joined"]
                    .AsBool());
  }
  const Player late = SignUp(service.service(), "Late", kStart);
  EXPECT_EQ(ask(late, ApplyToGuild(guild)).status, 412) << "full";
  // The 300 fame lifts the guild to level 2, so the applicant just refused gets in with the same
  // request.
  EXPECT_EQ(ask(master, UpdateGuildGoods("guild-fame", 1, true, 300)).status, 204);
  EXPECT_TRUE(ask(late, ApplyToGuild(guild)).body["joined"].AsBool()) << "level 2 holds ten";

  EXPECT_EQ(ask(master, ModifyGuild({{"joinMethod", 2}})).status, 204);
  const Player shut = SignUp(service.service(), "Shut", kStart);
  // The guild holds six of ten and still accepts at once, so this refusal can only come from
  // joinMethod 2, which overrides both.
  EXPECT_EQ(ask(shut, ApplyToGuild(guild)).status, 412) << "closed";
  EXPECT_EQ(ask(shut, ApplyToGuild(ToIsoTime(kStart - 1))).status, 404);
}

TEST_P(GuildService, EachColumnIsWrittenOnlyByTheRolesThatMayWriteIt) {
  const Player master = SignUp(service.service(), "Master", kStart);
  const Player member = SignUp(service.service(), "Member", kStart);
  const auto ask = [&](const Player& player, const Request& request) {
    return Ask(service.service(), player, request, kStart);
  };
  const std::string guild = ask(master, Found("Ember")).body["guildInDate"].AsText();
  ask(master, SetImmediateAcceptance(true));
  ask(member, ApplyToGuild(guild));

  // One set of columns, with the status expected when a plain member writes it and when the master
  // does.
  struct Case {
    Params columns;
    int byMember, byMaster;
  };
  // A member may write guildLog alone, and one forbidden column beside it makes the whole call
  // 403. Renaming the guild and a joinMethod out of range are 400 for both roles, so a bad column
  // is reported ahead of a missing right.
  const std::vector<Case> cases = {
      {{{"guildLog", "Member gave 5"}}, 204, 204},
      {{{"notice", "Be kind"}}, 403, 204},
      {{{"introduce", "Friendly"}}, 403, 204},
      {{{"joinMethod", 1}, {"levelLimt", 150}}, 403, 204},
      {{{"combatPowerLimit", std::int64_t{5'000'000'000}}}, 403, 204},
      {{{"symbol", 3}}, 403, 204},
      {{{"rewardBreakdown", "x"}}, 403, 204},
      {{{"guildLog", "ok"}, {"notice", "not ok"}}, 403, 204},
      {{{"guildName", "Renamed"}}, 400, 400},
      {{{"joinMethod", -1}}, 400, 400},
  };
  for (const Case& c : cases) {
    // The member tries first and the master second, so what is stored after each accepted row is
    // the master's write.
    EXPECT_EQ(ask(member, ModifyGuild(c.columns)).status, c.byMember) << c.columns.values().Dump();
    EXPECT_EQ(ask(master, ModifyGuild(c.columns)).status, c.byMaster) << c.columns.values().Dump();
  }
  const Cell info = Guild(ask(member, GetMyGuildInfo()));
  // Later rows overwrite earlier ones: the notice was "Be kind" until the mixed row, which the
  // master was allowed to write, replaced it.
  EXPECT_EQ(info["notice"].AsText(), "not ok");
  EXPECT_EQ(info["guildLog"].AsText(), "ok");
  EXPECT_EQ(info["levelLimt"].AsInt(), 150);
  EXPECT_EQ(info["combatPowerLimit"].AsLong(), 5'000'000'000) << "64-bit";
  EXPECT_EQ(info["guildName"].AsText(), "Ember");
  // Even guildLog, open to all members, is refused to someone without a guild.
  EXPECT_EQ(ask(SignUp(service.service(), "Outsider", kStart), ModifyGuild({{"guildLog", "x"}})).status, 412);
}

TEST_P(GuildService, GoodsRankTheGuildsOnTheirBoardsAndOnlyTheMasterSpends) {
  const Player a = SignUp(service.service(), "Alpha", kStart);
  const Player b = SignUp(service.service(), "Beta", kStart);
  const Player c = SignUp(service.service(), "Gamma", kStart);
  const auto ask = [&](const Player& player, const Request& request) {
    return Ask(service.service(), player, request, kStart);
  };
  const std::string first = ask(a, Found("First")).body["guildInDate"].AsText();
  const std::string second = ask(b, Found("Second")).body["guildInDate"].AsText();
  ask(a, SetImmediateAcceptance(true));
  ask(c, ApplyToGuild(first));

  // Gamma gives 30 and 5, Alpha 10, so First holds 45 fame against the 40 of Second. Giving in two
  // parts checks that one member's gifts are added into a single entry.
  EXPECT_EQ(ask(c, UpdateGuildGoods("guild-fame", 1, true, 30)).status, 204);
  EXPECT_EQ(ask(a, UpdateGuildGoods("guild-fame", 1, true, 10)).status, 204);
  EXPECT_EQ(ask(c, UpdateGuildGoods("guild-fame", 1, true, 5)).status, 204);
  EXPECT_EQ(ask(b, UpdateGuildGoods("guild-fame", 1, true, 40)).status, 204);
  EXPECT_EQ(ask(a, UpdateGuildGoods("guild-league", 3, true, 20)).status, 204);

  const json::Value goods = ask(c, GetMyGuildGoods()).body["goods"];
  EXPECT_EQ(goods["totalGoods1Amount"].AsLong(), 45);
  EXPECT_EQ(goods["totalGoods3Amount"].AsLong(), 20);
  ASSERT_EQ(goods["goods1UserList"].size(), 2);
  // Contributors are listed from the largest amount down: Gamma with 35, then Alpha with 10.
  EXPECT_EQ(goods["goods1UserList"][0]["nickname"].AsText(), "Gamma");
  EXPECT_EQ(goods["goods1UserList"][0]["totalAmount"].AsLong(), 35);
  EXPECT_EQ(ask(c, GetGuildGoodsById(second)).body["goods"]["totalGoods1Amount"].AsLong(), 40);

  const json::Value page = ask(c, GetGuildPage("guild-fame", 10, 0)).body["rows"];
  ASSERT_EQ(page.size(), 2);
  EXPECT_EQ(page[0]["guildName"].AsText(), "First");
  EXPECT_EQ(page[0]["score"].AsLong(), 45);
  EXPECT_EQ(page[1]["rank"].AsText(), "2");
  // The last argument skips rows from the top, so an offset of 1 starts the page at the second
  // guild.
  EXPECT_EQ(ask(c, GetGuildPage("guild-fame", 10, 1)).body["rows"][0]["guildName"].AsText(), "Second");
  EXPECT_EQ(ask(c, GetGuildPlace("guild-fame", second)).body["rows"][0]["rank"].AsText(), "2");
  EXPECT_EQ(ask(c, GetGuildPlace("guild-league", first)).body["rows"][0]["rank"].AsText(), "1");
  EXPECT_EQ(ask(c, GetGuildPlace("guild-league", second)).status, 404) << "none of that goods, no entry";
  EXPECT_EQ(ask(c, GetGuildPage("guild-league", 10, 0)).body["rows"].size(), 1);
  EXPECT_EQ(ask(c, GetGuildPlace("guild-fame", ToIsoTime(kStart - 1))).status, 404);

  // The guild does hold 45, so it is the role that refuses this and not the balance. The master
  // asking for 46 then meets the balance check, with a status of its own.
  EXPECT_EQ(ask(c, UpdateGuildGoods("guild-fame", 1, false, 45)).status, 403) << "a member spends nothing";
  EXPECT_EQ(ask(a, UpdateGuildGoods("guild-fame", 1, false, 46)).status, 428) << "more than it holds";
  // Spending lowers the score on the board as well: 45 less 44 leaves 1, which drops First behind
  // the 40 of Second.
  EXPECT_EQ(ask(a, UpdateGuildGoods("guild-fame", 1, false, 44)).status, 204);
  EXPECT_EQ(ask(c, GetGuildPlace("guild-fame", first)).body["rows"][0]["rank"].AsText(), "2");
  EXPECT_EQ(ask(a, UpdateGuildGoods("guild-fame", 1, false, 1)).status, 204);
  EXPECT_EQ(ask(c, GetGuildPlace("guild-fame", first)).status, 404) << "spent all: off the board";
  EXPECT_EQ(ask(a, UpdateGuildGoods("guild-fame", 2, true, 1)).status, 400) << "that board ranks fame";
  EXPECT_EQ(ask(a, UpdateGuildGoods("nowhere", 1, true, 1)).status, 400);
  // A negative amount is refused outright, not taken as spending; the flag before the amount tells
  // giving from spending.
  EXPECT_EQ(ask(a, UpdateGuildGoods("guild-fame", 1, true, -1)).status, 400);
  EXPECT_EQ(
      ask(SignUp(service.service(), "Nobody", kStart), UpdateGuildGoods("guild-war", 2, true, 1)).status,
      412);
}

// Two servers on one database serve the same moment's calls, round after round. A failed check goes on,
// so that neither server waits for the other for good.
TEST_P(GuildService, RacesFoundOneGuildForANameAndOneForAnAccountAndLoseNoDonation) {
  // Twelve rounds need 26 players: 0 to 23 race in pairs for a name, 24 founds the guild used
  // later, and 25 gives to it. The names are made unique by the round number.
  constexpr int kRounds = 12;
  std::vector<Player> players;
  for (int i = 0; i < 2 * kRounds + 2; ++i) {
    players.push_back(SignUp(service.service(), "P" + std::to_string(i), kStart));
  }
  fixtures::Race both_servers(service.service());
  std::array<Reply, 2> replies;
  const auto race = [&](const Player& one, Request first, const Player& other, Request second) {
    replies = both_servers(one, std::move(first), other, std::move(second));
  };

  for (int round = 0; round < kRounds; ++round) {
    // Two accounts, one name.
    const std::string name = "Same" + std::to_string(round);
    race(players[2 * round], Found(name), players[2 * round + 1], Found(name));
    // Each success adds 1, so the sum demands exactly one winner: 0 would mean both were refused,
    // 2 that the name was given twice.
    EXPECT_EQ(replies[0].IsSuccess() + replies[1].IsSuccess(), 1) << round;
    for (const Reply& reply : replies)
      EXPECT_TRUE(reply.IsSuccess() || reply.status == 409) << reply.ToString();
  }
  const Player& founder = players[2 * kRounds];
  for (int round = 0; round < kRounds; ++round) {
    // One account, two names: the second is refused.
    const std::string n = std::to_string(round);
    race(founder, Found("Left" + n), founder, Found("Right" + n));
    // Round 0 leaves the founder with one guild, whichever name won. From then on the account
    // already has a guild, so both requests fail.
    EXPECT_EQ(replies[0].IsSuccess() + replies[1].IsSuccess(), round == 0 ? 1 : 0) << round;
  }
  const Player& giver = players[2 * kRounds + 1];
  // Either the Left or the Right name may have won, so the guild's id is read back from its
  // founder.
  const std::string guild =
      Guild(Ask(service.service(), founder, GetMyGuildInfo(), kStart))["inDate"].AsText();
  Ask(service.service(), founder, SetImmediateAcceptance(true), kStart);
  Ask(service.service(), giver, ApplyToGuild(guild), kStart);
  for (int round = 0; round < kRounds; ++round) {
    // Both gifts go to the same total at once. A server that wrote back a stale sum would lose one
    // of them, which the totals after the loop would reveal.
    race(founder, UpdateGuildGoods("guild-fame", 1, true, 1), giver,
         UpdateGuildGoods("guild-fame", 1, true, 2));
    EXPECT_TRUE(replies[0].IsSuccess() && replies[1].IsSuccess())
        << replies[0].ToString() << replies[1].ToString();
  }
  const json::Value goods = Ask(service.service(), founder, GetMyGuildGoods(), kStart).body["goods"];
  // Three fame a round over twelve rounds makes 36. The giver's 24 outweighs the founder's 12 and
  // so comes first in the list.
  EXPECT_EQ(goods["totalGoods1Amount"].AsLong(), 3 * kRounds);
  EXPECT_EQ(goods["goods1UserList"][0]["totalAmount"].AsLong(), 2 * kRounds);
  // Twelve guilds from the name races and one of the founder's.
  EXPECT_EQ(Ask(service.service(), founder, GetGuildList(100), kStart).body["rows"].size(), kRounds + 1);
}

// Two servers on one database take names that read as one (in another case, or a compatibility ideograph
// beside the one it stands for) at the same moment: one takes it, and the other is told that it is taken, as
// a player is, and is left as it was, free to take another name. Two names that differ are both taken.
TEST_P(GuildService, RacesForNamesThatLookAlikeLeaveOneHolderAndTheOtherAsItWas) {
  constexpr int kRounds = 8;
  server::Service& served = service.service();
  const auto ask = [&](const Player& player, const Request& request) {
    return Ask(served, player, request, kStart);
  };
  fixtures::Race both_servers(served);
  std::array<Reply, 2> replies;
  // Returns the index of the side that won, after checking that the other was told the name is
  // taken and not given some other conflict.
  const auto race = [&](const Player& one, Request first, const Player& other, Request second) {
    replies = both_servers(one, std::move(first), other, std::move(second));
    EXPECT_EQ(replies[0].IsSuccess() + replies[1].IsSuccess(), 1);
    for (const Reply& reply : replies) {
      EXPECT_TRUE(reply.IsSuccess() ||
                  (reply.status == 409 && reply.message.find("taken") != std::string::npos))
          << reply.ToString();
    }
    return replies[0].IsSuccess() ? 0 : 1;
  };

  int guilds = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    const std::string n = std::to_string(round);
    // Even rounds differ in case, such as Admin2 and ADMIN2. Odd rounds set a compatibility
    // ideograph beside the one it stands for, with the same digit after both.
    const auto [name, lookAlike] =
        round % 2 == 0 ? std::pair{"Admin" + n, "ADMIN" + n} : std::pair{"\uF900" + n, "\u8C48" + n};
    std::array<Player, 3> players;
    for (int side = 0; side < 3; ++side) {
      // Signs up without SignUp, which would already give a nickname, and the nickname is what is
      // raced for first. The third player stays out of both races and is needed at the end of the
      // round.
      const json::Value session = ask({}, CustomSignUp(n + "-" + std::to_string(side), "a secret word")).body;
      players[side] = {session["accessToken"].AsText(), session["inDate"].AsText()};
    }

    const int named = race(players[0], CreateNickname(name), players[1], CreateNickname(lookAlike));
    // The winner is 0 or 1, so subtracting it from 1 gives the other side.
    const Player& loser = players[1 - named];
    int found = 0;
    for (const std::string& either : {name, lookAlike}) {
      const Reply reply = ask(loser, FindUserByNickname(either));
      if (reply.body["rows"].size() == 0) continue;
      ++found;
      EXPECT_EQ(reply.body["row"]["inDate"].AsText(), players[named].id);
    }
    // A nickname search matches just the spelling that was stored, so one of the two finds the
    // winner and the other finds nobody.
    EXPECT_EQ(found, 1);
    // The new nickname also lets the loser take part in the guild race below, since founding needs
    // one.
    EXPECT_EQ(ask(loser, CreateNickname("Late" + n)).status, 204) << "the lost race left no nickname";
    ASSERT_EQ(ask(players[2], CreateNickname("Third" + n)).status, 204);

    const auto [guild, lookAlikeGuild] = round % 2 == 0 ? std::pair{"Guild" + n, "GUILD" + n}
                                                        : std::pair{"\uF900\uF900" + n, "\u8C48\u8C48" + n};
    const int founder = race(players[0], Found(guild), players[1], Found(lookAlikeGuild));
    const Player& guildless = players[1 - founder];
    EXPECT_EQ(ask(guildless, GetMyGuildInfo()).status, 412) << "the lost race left no guild";
    // Two names that differ, at the same moment.
    replies = both_servers(guildless, Found("Own" + n), players[2], Found("Other" + n));
    // Goes to both_servers directly because race insists on a single winner, and here both must
    // succeed. It also shows that the loser of the guild race can still found a guild.
    EXPECT_TRUE(replies[0].IsSuccess() && replies[1].IsSuccess())
        << replies[0].ToString() << replies[1].ToString();
    // The winner of the race, the loser with Own and the third player with Other found one guild
    // each.
    guilds += 3;
  }
  server::Database& database = served.database();
  // Eight rounds of three make 24 guilds, each with its founder as sole member and three goods
  // rows, 72 in all. A refused founding that left rows behind would raise one of these counts.
  EXPECT_EQ(database.QueryValue("SELECT COUNT(*) FROM guilds").AsInt(), guilds);
  EXPECT_EQ(database.QueryValue("SELECT COUNT(*) FROM guild_members").AsInt(), guilds);
  EXPECT_EQ(database.QueryValue("SELECT COUNT(*) FROM guild_goods").AsInt(), 3 * guilds);
}

}  // namespace
