/*
 * Plays out guild membership, goods and boards by sending requests as one account or another,
 * checking the status of each and then reading the state back through further requests. A small
 * helper signs accounts up, founds guilds and turns member lists into short lines that are easy to
 * compare. Within a test the steps build on each other, so a step moved or removed changes what
 * the later ones should answer. One test runs on a clock of its own, and another sends pairs of
 * requests at once to see that exactly one of them wins.
 */
#include "fixtures/race.h"
#include "platform/backend/cell.h"
#include "platform/backend/crypto.h"
#include "platform/backend/guild.h"

namespace {

using namespace backend;
using GuildMembers = fixtures::ServiceTest;
RUN_ON_BOTH_DATABASES(GuildMembers);

// With joinMethod 1 an applicant waits for an officer's answer. Tests that need an open guild
// switch it later with SetImmediateAcceptance(true).
const Params kColumns{{"symbol", 1},           {"notice", ""},   {"introduce", ""},       {"guildLog", ""},
                      {"rewardBreakdown", ""}, {"levelLimt", 0}, {"combatPowerLimit", 0}, {"joinMethod", 1}};

using fixtures::Ask;
using fixtures::Player;

// Sends requests as a given player. It keeps a reference to the service, which must outlive it; a
// test may hand it a service of its own, as the one with the moving clock does.
class Guilds {
 public:
  explicit Guilds(server::Service& service) : service_(service) {}

  Player SignUp(const std::string& name) {
    // Nobody is signed in yet, so the request goes out with an empty player. The session's inDate
    // becomes the id by which other players' requests name this account.
    const json::Value session = Ask(service_, {}, CustomSignUp(name, "a secret word")).body;
    Player player{session["accessToken"].AsText(), session["inDate"].AsText()};
    // The lists below are compared by nickname, so an account without one could not be told apart.
    EXPECT_TRUE(Ask(service_, player, CreateNickname(name)).IsSuccess());
    return player;
  }
  // A guild by approval, with its master.
  std::string Found(const Player& master, const std::string& name) {
    const Reply reply = Ask(service_, master, CreateGuild(name, 3, kColumns, "KR"));
    EXPECT_TRUE(reply.IsSuccess()) << reply.ToString();
    return reply.body["guildInDate"].AsText();
  }
  // The status alone, which is all that most of the checks on rank and state need; Answer gives
  // the whole reply.
  int operator()(const Player& player, const Request& request) {
    return Ask(service_, player, request).status;
  }
  Reply Answer(const Player& player, const Request& request) { return Ask(service_, player, request); }
  // "nickname position fame" of each member, in the list's order.
  std::vector<std::string> Members(const Player& asker, const std::string& guild) {
    std::vector<std::string> lines;
    // No guild in these tests grows near 100 members, so one page is the whole list.
    const Reply reply = Ask(service_, asker, GetGuildMembers(guild, 100));
    EXPECT_TRUE(reply.IsSuccess()) << reply.ToString();
    for (const Cell& row : reply.Rows()) {
      // Fame is goods 1, so the number is this member's own share of the fame and not the guild's
      // total.
      lines.push_back(row["nickname"].AsText() + " " + row["position"].AsText() + " " +
                      std::to_string(row["totalGoods1Amount"].AsLong()));
      EXPECT_FALSE(row["gamerInDate"].AsText().empty());
    }
    return lines;
  }
  std::vector<std::string> Applicants(const Player& asker) {
    std::vector<std::string> names;
    for (const Cell& row : Ask(service_, asker, GetGuildApplicants(100)).Rows())
      names.push_back(row["nickname"].AsText());
    return names;
  }

 private:
  server::Service& service_;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_P(GuildMembers, OfficersSeeApplicantsAndApproveOrRejectThemWithinTheCapacity) {
  Guilds guilds(service.service());
  const Player master = guilds.SignUp("Master");
  const Player vice = guilds.SignUp("Vice");
  const Player member = guilds.SignUp("Member");
  const Player outsider = guilds.SignUp("Outsider");
  const std::string guild = guilds.Found(master, "Ember");
  const std::string other = guilds.Found(outsider, "Other");

  // These two take places two and three of the level 1 guild's five, which the capacity check at
  // the end counts on.
  for (const Player* p : {&vice, &member}) {
    ASSERT_EQ(guilds(*p, ApplyToGuild(guild)), 200);
    ASSERT_EQ(guilds(master, ApproveApplicant(p->id)), 204);
  }
  ASSERT_EQ(guilds(master, NominateViceMaster(vice.id)), 204);

  std::vector<Player> applicants;
  for (const char* name : {"Ann", "Bo", "Cy"}) {
    applicants.push_back(guilds.SignUp(name));
    ASSERT_EQ(guilds(applicants.back(), ApplyToGuild(guild)), 200);
  }
  // Ann now waits on both guilds, which lets the approval below show what becomes of the other
  // application.
  ASSERT_EQ(guilds(applicants[0], ApplyToGuild(other)), 200) << "an account may wait on two guilds";
  EXPECT_THAT(guilds.Applicants(master), ElementsAre("Ann", "Bo", "Cy")) << "the earliest first";
  EXPECT_THAT(guilds.Applicants(vice), ElementsAre("Ann", "Bo", "Cy"));
  EXPECT_EQ(guilds(member, GetGuildApplicants(100)), 403);
  EXPECT_EQ(guilds(applicants[0], GetGuildApplicants(100)), 412) << "no guild";
  EXPECT_EQ(guilds(master, GetGuildApplicants(101)), 400);

  EXPECT_EQ(guilds(member, ApproveApplicant(applicants[0].id)), 403);
  EXPECT_EQ(guilds(member, RejectApplicant(applicants[0].id)), 403);
  // A vice's approval is enough. It also removes Ann's application to the other guild, whose
  // master then finds an empty list and gets 412 for trying to approve her.
  EXPECT_EQ(guilds(vice, ApproveApplicant(applicants[0].id)), 204);
  EXPECT_THAT(guilds.Applicants(outsider), IsEmpty()) << "a member waits nowhere else";
  EXPECT_EQ(guilds(outsider, ApproveApplicant(applicants[0].id)), 412) << "in a guild already";
  EXPECT_EQ(guilds(vice, ApproveApplicant(applicants[0].id)), 412) << "approved already";
  EXPECT_EQ(guilds(master, RejectApplicant(applicants[1].id)), 204);
  EXPECT_EQ(guilds(master, RejectApplicant(applicants[1].id)), 412) << "rejected already";
  EXPECT_EQ(guilds(master, ApproveApplicant(applicants[1].id)), 412) << "a rejection is final";
  EXPECT_EQ(guilds(master, ApproveApplicant(outsider.id)), 412) << "never applied";
  EXPECT_EQ(guilds(master, ApproveApplicant("not an id")), 400);
  // The rejection ended the old application, so this is a new one; Bo now stands in the list
  // again.
  EXPECT_EQ(guilds(applicants[1], ApplyToGuild(guild)), 200) << "and may apply again";

  // Four members and one place left at level 1.
  EXPECT_EQ(guilds(master, ApproveApplicant(applicants[2].id)), 204);
  // Master, Vice, Member, Ann and Cy make five. Unlike a rejection, a refusal for want of room
  // leaves the application standing, as the next check shows.
  EXPECT_EQ(guilds(master, ApproveApplicant(applicants[1].id)), 412) << "full";
  EXPECT_THAT(guilds.Applicants(master), ElementsAre("Bo")) << "still waiting";
  // Read without Cell, a number comes as text under its type key "N"; elsewhere Cell::ReadRow
  // unwraps it.
  EXPECT_EQ(guilds.Answer(master, GetMyGuildInfo()).body["guild"]["memberCount"]["N"].AsText(), "5");
}

TEST_P(GuildMembers, OnlyTheMasterAppointsAndOfficersExpelOnlyPlainMembers) {
  Guilds guilds(service.service());
  const Player master = guilds.SignUp("Master");
  const std::string guild = guilds.Found(master, "Ember");
  // The test needs seven members at once, more than the five of level 1, so the fame has to come
  // before the approvals. The 300 shows up again as the master's share in the member list.
  ASSERT_EQ(guilds(master, UpdateGuildGoods("guild-fame", 1, true, 300)), 204) << "room for ten";
  std::vector<Player> p;
  for (int i = 0; i < 6; ++i) {
    p.push_back(guilds.SignUp("P" + std::to_string(i)));
    guilds(p[i], ApplyToGuild(guild));
    ASSERT_EQ(guilds(master, ApproveApplicant(p[i].id)), 204);
  }
  const Player outsider = guilds.SignUp("Outsider");
  guilds.Found(outsider, "Other");
  // Gives P4 a share of its own, so the list can show that the 7 stays with P4 when it becomes
  // master.
  ASSERT_EQ(guilds(p[4], UpdateGuildGoods("guild-fame", 1, true, 7)), 204);

  struct Case {
    const char* what;
    // Refers to a player inside the vector or to a local one, so the vector must not grow once the
    // table is built.
    const Player& by;
    Request request;
    int status;
  };
  // The cases run in order on one guild, and each relies on those before it. P0, P1 and P2 fill
  // the three vice places, so P3 gets 412; once P2 is released and expelled, the same request for
  // P3 gets 204. A caller of too low a rank gets 403, a master naming itself 400, and a target or
  // caller in the wrong state 412.
  const Case cases[] = {
      {"a member appoints nobody", p[0], NominateViceMaster(p[1].id), 403},
      {"the master appoints", master, NominateViceMaster(p[0].id), 204},
      {"again is no change", master, NominateViceMaster(p[0].id), 204},
      {"a vice appoints nobody", p[0], NominateViceMaster(p[1].id), 403},
      {"a vice hands over nothing", p[0], NominateMaster(p[1].id), 403},
      {"the master is the master", master, NominateMaster(master.id), 400},
      {"not the caller's", master, NominateViceMaster(master.id), 400},
      {"not of the guild", master, NominateViceMaster(outsider.id), 412},
      {"second vice", master, NominateViceMaster(p[1].id), 204},
      {"third vice", master, NominateViceMaster(p[2].id), 204},
      {"three at most", master, NominateViceMaster(p[3].id), 412},
      {"a vice expels no vice", p[0], ExpelMember(p[1].id), 403},
      {"nor the master", p[0], ExpelMember(master.id), 403},
      {"a member expels nobody", p[3], ExpelMember(p[5].id), 403},
      {"a vice expels a member", p[0], ExpelMember(p[5].id), 204},
      {"gone already", p[0], ExpelMember(p[5].id), 412},
      {"a vice releases nobody", p[0], ReleaseViceMaster(p[2].id), 403},
      {"the master releases", master, ReleaseViceMaster(p[2].id), 204},
      {"released already is no change", master, ReleaseViceMaster(p[2].id), 204},
      {"the master expels the released", master, ExpelMember(p[2].id), 204},
      {"a place is free again", master, NominateViceMaster(p[3].id), 204},
      {"nobody expels oneself", master, ExpelMember(master.id), 400},
      {"no guild", outsider, ExpelMember(p[3].id), 412},
  };
  for (const Case& c : cases) EXPECT_EQ(guilds(c.by, c.request), c.status) << c.what;

  // P5 and P2 were expelled above, so five of the seven remain. The asker is master of another
  // guild, which shows that reading the list takes no membership.
  EXPECT_THAT(guilds.Members(outsider, guild),
              ElementsAre("Master master 300", "P0 viceMaster 0", "P1 viceMaster 0", "P3 viceMaster 0",
                          "P4 member 7"))
      << "anyone may read them: master, vices, members, each as they joined";

  // Handing over: the old master is a plain member, and may no longer appoint.
  EXPECT_EQ(guilds(master, NominateMaster(p[4].id)), 204);
  EXPECT_EQ(guilds(master, NominateViceMaster(p[4].id)), 403);
  EXPECT_EQ(guilds(master, UpdateGuildGoods("guild-fame", 1, false, 1)), 403) << "nor spend";
  const json::Value info = guilds.Answer(p[4], GetGuildInfoById(guild)).body["guild"];
  EXPECT_EQ(Cell::ReadRow(info)["masterNickname"].AsText(), "P4");
  EXPECT_EQ(Cell::ReadRow(info)["masterInDate"].AsText(), p[4].id);
  // P0, P1 and P3 stay vice masters when the guild changes hands; the old master does not become
  // one.
  EXPECT_EQ(Cell::ReadRow(info)["viceMasterList"].items().size(), 3u);
  EXPECT_EQ(guilds.Members(p[4], guild).front(), "P4 master 7");
  EXPECT_EQ(guilds(p[0], NominateMaster(master.id)), 403) << "a vice hands over nothing";
  EXPECT_EQ(guilds(p[4], SetImmediateAcceptance(true)), 204) << "the new master's rights";
  // A well-formed id that belongs to no guild gives 404, whereas text that is no id at all got 400
  // in the test before.
  EXPECT_EQ(guilds(outsider, GetGuildMembers(ToIsoTime(kStart - 1), 100)), 404);
}

TEST_P(GuildMembers, AMemberLeavesAndAMasterLeavesLastWhichEndsTheGuild) {
  Guilds guilds(service.service());
  const Player master = guilds.SignUp("Master");
  const Player member = guilds.SignUp("Member");
  const Player waiting = guilds.SignUp("Waiting");
  const std::string guild = guilds.Found(master, "Ember");
  guilds(member, ApplyToGuild(guild));
  guilds(master, ApproveApplicant(member.id));
  guilds(waiting, ApplyToGuild(guild));
  ASSERT_EQ(guilds(member, UpdateGuildGoods("guild-fame", 1, true, 40)), 204);
  ASSERT_EQ(guilds(master, UpdateGuildGoods("guild-league", 3, true, 20)), 204);
  // Read by another account and before anyone leaves, so that the null guild name checked later is
  // known to come from the leaving.
  EXPECT_EQ(guilds.Answer(member, GetUserInfo(master.id)).body["row"]["guildName"].AsText(), "Ember");

  EXPECT_EQ(guilds(waiting, WithdrawGuild()), 412) << "waiting is no membership";
  // The master may leave only as the last one. The refusal must leave the guild whole, so the next
  // line reads it back.
  EXPECT_EQ(guilds(master, WithdrawGuild()), 400) << "a member remains";
  EXPECT_EQ(guilds(master, GetMyGuildInfo()), 200) << "nothing changed";

  EXPECT_EQ(guilds(member, WithdrawGuild()), 204);
  EXPECT_EQ(guilds(member, GetMyGuildInfo()), 412);
  EXPECT_TRUE(guilds.Answer(master, GetUserInfo(member.id)).body["row"]["guildName"].IsNull());
  // The member's 40 fame leaves the list together with the member, while the guild's total below
  // still counts it.
  EXPECT_THAT(guilds.Members(master, guild), ElementsAre("Master master 0"));
  EXPECT_EQ(guilds(member, WithdrawGuild()), 412);
  EXPECT_EQ(guilds.Answer(master, GetMyGuildGoods()).body["goods"]["totalGoods1Amount"].AsLong(), 40)
      << "the fame it gave stays";

  // Now the master is alone, so leaving ends the guild. The caller then has no guild, hence 412
  // for its own guild's info, while whoever asks for the ended guild by id, board or name gets
  // 404.
  EXPECT_EQ(guilds(master, WithdrawGuild()), 204);
  EXPECT_EQ(guilds(master, GetMyGuildInfo()), 412);
  EXPECT_EQ(guilds(master, GetGuildInfoById(guild)), 404);
  EXPECT_EQ(guilds(master, GetGuildPlace("guild-league", guild)), 404);
  // The guild's 40 fame had put it on this board, so the empty page shows that the row went with
  // the guild.
  EXPECT_EQ(guilds.Answer(master, GetGuildPage("guild-fame", 10, 0)).body["rows"].size(), 0u);
  EXPECT_EQ(guilds(waiting, ApplyToGuild(guild)), 404);
  EXPECT_EQ(guilds(waiting, GetGuildIdByName("Ember")), 404);
  // Found itself checks that the founding succeeds. The old application to the ended guild does
  // not keep this account from having a guild of its own.
  guilds.Found(waiting, "EMBER");
  EXPECT_EQ(guilds(waiting, GetMyGuildInfo()), 200) << "the name is free again";
}

// The game spends a leaving master's goods first, and gives them back when the service then refuses the
// leaving: what comes back is the guild's, so the members' shares still make the totals.
TEST_P(GuildMembers, WhatARefusedMasterGivesBackIsTheGuildsAgainAndNoShareOfTheMasters) {
  Guilds guilds(service.service());
  const Player master = guilds.SignUp("Master");
  const Player member = guilds.SignUp("Member");
  const std::string guild = guilds.Found(master, "Ember");
  guilds(member, ApplyToGuild(guild));
  ASSERT_EQ(guilds(master, ApproveApplicant(member.id)), 204);
  ASSERT_EQ(guilds(member, UpdateGuildGoods("guild-fame", 1, true, 40)), 204);
  ASSERT_EQ(guilds(master, UpdateGuildGoods("guild-league", 3, true, 20)), 204);
  ASSERT_EQ(guilds(member, UpdateGuildGoods("guild-league", 3, true, 7)), 204);
  // Gives the guild's total first and then each giver with the amount given, so a test can see
  // whether the shares add up to the total.
  const auto shares = [&](int goods) {
    const json::Value all = guilds.Answer(member, GetMyGuildGoods()).body["goods"];
    std::vector<std::string> lines{
        std::to_string(all["totalGoods" + std::to_string(goods) + "Amount"].AsLong())};
    for (const json::Value& user : all["goods" + std::to_string(goods) + "UserList"].items())
      lines.push_back(user["nickname"].AsText() + " " + std::to_string(user["totalAmount"].AsLong()));
    return lines;
  };

  // The master spends everything the guild has: 40 fame, all of it the member's, and 27 league
  // points, of which 20 are its own and 7 the member's.
  EXPECT_EQ(guilds(master, UpdateGuildGoods("guild-fame", 1, false, 40)), 204);
  EXPECT_EQ(guilds(master, UpdateGuildGoods("guild-league", 3, false, 27)), 204);
  // With a total of nothing the guild has no place on the board, and the score read further down
  // shows that giving back restores it.
  EXPECT_EQ(guilds(master, GetGuildPlace("guild-fame", guild)), 404) << "off the boards while it leaves";
  ASSERT_EQ(guilds(master, WithdrawGuild()), 400) << "a member remains";
  EXPECT_EQ(guilds(master, UpdateGuildGoods("guild-fame", 1, true, 40)), 204);
  EXPECT_EQ(guilds(master, UpdateGuildGoods("guild-league", 3, true, 27)), 204);

  // The 40 that came back must not count as the master's gift. If it did, the shares would make 80
  // against a total of 40.
  EXPECT_THAT(guilds.Members(member, guild), ElementsAre("Master master 0", "Member member 40"));
  EXPECT_THAT(shares(1), ElementsAre("40", "Member 40"));
  // The earlier shares are untouched by the spending and the giving back: 20 + 7 = 27.
  EXPECT_THAT(shares(3), ElementsAre("27", "Master 20", "Member 7"));
  EXPECT_EQ(guilds.Answer(member, GetGuildPlace("guild-fame", guild)).body["rows"][0]["score"].AsLong(), 40);

  // Past what was spent, and after a refused spend, the master gives as any member does.
  EXPECT_EQ(guilds(master, UpdateGuildGoods("guild-fame", 1, true, 5)), 204);
  // The total is 45 here, so spending 46 is refused. The refusal must leave nothing to be paid
  // back, or the gift of 1 that follows would not reach the master's share, which has to grow from
  // 5 to 6.
  EXPECT_EQ(guilds(master, UpdateGuildGoods("guild-fame", 1, false, 46)), 428);
  EXPECT_EQ(guilds(master, UpdateGuildGoods("guild-fame", 1, true, 1)), 204);
  EXPECT_THAT(shares(1), ElementsAre("46", "Member 40", "Master 6"));
  // A member's gift never pays back a master's spend.
  EXPECT_EQ(guilds(master, UpdateGuildGoods("guild-league", 3, false, 10)), 204);
  // The total goes from 27 to 17 and back to 27, but the 10 count as the member's own: 7 + 10 =
  // 17. The shares now make 37, which is 10 more than the total, because the master's spend is
  // still open.
  EXPECT_EQ(guilds(member, UpdateGuildGoods("guild-league", 3, true, 10)), 204);
  EXPECT_THAT(shares(3), ElementsAre("27", "Master 20", "Member 17"));
}

// Of equal totals the one reached first is ahead, and a spend given back reaches nothing anew.
TEST_P(GuildMembers, ASpendGivenBackKeepsTheGuildsPlaceAmongEqualTotals) {
  // The clock reads this variable by reference, so it must be declared before the service and
  // outlive it.
  UnixMillis now = kStart;
  server::Options options = service.service().options();
  options.clock = [&now] { return now; };
  server::Service ticking(options);
  Guilds guilds(ticking);
  const Player first = guilds.SignUp("First"), second = guilds.SignUp("Second");
  const std::string ember = guilds.Found(first, "Ember"), rival = guilds.Found(second, "Rival");
  const auto place = [&](const std::string& guild) {
    return guilds.Answer(first, GetGuildPlace("guild-fame", guild)).body["rows"][0]["rank"].AsText();
  };
  // The clock moves before each change of goods, so no two totals are reached at the same moment
  // and a tie is decided by time alone.
  now += kSecond;
  ASSERT_EQ(guilds(first, UpdateGuildGoods("guild-fame", 1, true, 10)), 204);
  now += kSecond;
  ASSERT_EQ(guilds(second, UpdateGuildGoods("guild-fame", 1, true, 10)), 204);
  ASSERT_EQ(place(ember), "1");
  now += kSecond;
  // Ember falls to 6 against the rival's 10 and so to second place.
  ASSERT_EQ(guilds(first, UpdateGuildGoods("guild-fame", 1, false, 4)), 204);
  EXPECT_EQ(place(ember), "2");
  now += kSecond;
  // Ember is back at 10 two seconds after the rival got there. If this counted as a new arrival
  // the rival would stay ahead; the place of the first arrival must be kept.
  ASSERT_EQ(guilds(first, UpdateGuildGoods("guild-fame", 1, true, 4)), 204);
  EXPECT_EQ(place(ember), "1");
  EXPECT_EQ(place(rival), "2");
}

TEST_P(GuildMembers, GuildsAroundOnesOwnAreTheBoardsNeighboursInOrder) {
  Guilds guilds(service.service());
  std::vector<Player> masters;
  std::vector<std::string> ids;
  // G0 holds the most league points, G5 the fewest; G6 holds none.
  for (int i = 0; i < 7; ++i) {
    masters.push_back(guilds.SignUp("M" + std::to_string(i)));
    ids.push_back(guilds.Found(masters[i], "G" + std::to_string(i)));
    // The totals run from 100 for G0 down to 95 for G5, with no ties, so the order is certain.
    if (i < 6) ASSERT_EQ(guilds(masters[i], UpdateGuildGoods("guild-league", 3, true, 100 - i)), 204);
  }
  // Asks as the guild's master for so many places on either side of its own row, which is part of
  // the answer.
  const auto around = [&](int guild, int places) {
    std::vector<std::string> lines;
    // Plain, as the guild boards' other rows.
    const Reply reply = guilds.Answer(masters[guild], GetGuildsAround("guild-league", places));
    for (const json::Value& row : reply.body["rows"].items()) {
      lines.push_back(row["rank"].AsText() + " " + row["guildName"].AsText());
      // The digit after the G is the guild's index, so this checks that each row's id and name
      // belong to the same guild.
      EXPECT_EQ(row["guildInDate"].AsText(), ids[std::stoi(row["guildName"].AsText().substr(1))]);
    }
    return lines;
  };
  EXPECT_THAT(around(2, 1), ElementsAre("2 G1", "3 G2", "4 G3"));
  EXPECT_THAT(around(0, 1), ElementsAre("1 G0", "2 G1")) << "the first has none ahead";
  EXPECT_THAT(around(5, 1), ElementsAre("5 G4", "6 G5"));
  // Ten places are allowed, eleven are refused below. Asking for more neighbours than there are
  // gives those there are.
  EXPECT_THAT(around(3, 10), ElementsAre("1 G0", "2 G1", "3 G2", "4 G3", "5 G4", "6 G5"));
  EXPECT_EQ(guilds(masters[6], GetGuildsAround("guild-league", 1)), 404) << "no league points yet";
  // Nobody has given fame in this test, so a guild without points is refused the same way on an
  // empty board.
  EXPECT_EQ(guilds(masters[6], GetGuildsAround("guild-fame", 10)), 404);
  EXPECT_EQ(guilds(masters[0], GetGuildsAround("guild-league", 11)), 400);
  EXPECT_EQ(guilds(masters[0], GetGuildsAround("nowhere", 1)), 400);
  EXPECT_EQ(guilds(guilds.SignUp("Loner"), GetGuildsAround("guild-league", 1)), 412);
  // The server's time, which the league and the war count their days by.
  EXPECT_TRUE(FromIsoTime(guilds.Answer(masters[0], GetServerTime()).body["utcTime"].AsText()).has_value());
}

// Two servers on one database serve the same moment's calls, round after round.
TEST_P(GuildMembers, RacesKeepOneGuildForAnAccountAndNeverPassTheCapacity) {
  Guilds guilds(service.service());
  constexpr int kRounds = 8;
  fixtures::Race both_servers(service.service());
  const auto race = [&](const Player& one, Request first, const Player& other, Request second) {
    const auto& replies = both_servers(one, std::move(first), other, std::move(second));
    // Counts the successes, from 0 to 2. Which side wins is left open, so the tests ask for one
    // success and not for a certain winner.
    return replies[0].IsSuccess() + replies[1].IsSuccess();
  };
  const auto count = [&](const Player& asker) {
    return Cell::ReadRow(guilds.Answer(asker, GetMyGuildInfo()).body["guild"])["memberCount"].AsInt();
  };

  for (int round = 0; round < kRounds; ++round) {
    // The rounds share one database, so the round's number keeps nicknames and guild names apart.
    const std::string n = std::to_string(round);
    const Player a = guilds.SignUp("A" + n), b = guilds.SignUp("B" + n);
    const std::string first = guilds.Found(a, "One" + n), second = guilds.Found(b, "Two" + n);

    // Two guilds approve one applicant at once.
    const Player both = guilds.SignUp("Both" + n);
    guilds(both, ApplyToGuild(first));
    guilds(both, ApplyToGuild(second));
    EXPECT_EQ(race(a, ApproveApplicant(both.id), b, ApproveApplicant(both.id)), 1) << round;
    // Two masters and one new member make three, whichever guild got the applicant.
    EXPECT_EQ(count(a) + count(b), 3) << round;

    // One guild with one place left approves two applicants at once: its master and a vice.
    const Player vice = guilds.SignUp("Vice" + n);
    guilds(vice, ApplyToGuild(first));
    guilds(a, ApproveApplicant(vice.id));
    guilds(a, NominateViceMaster(vice.id));
    // The first guild may or may not have won the last race, so it has two or three members here.
    // Filling up to four leaves one of the five places open in either case.
    for (int filler = 0; count(a) < 4; ++filler) {
      const Player more = guilds.SignUp("F" + n + "x" + std::to_string(filler));
      guilds(more, ApplyToGuild(first));
      guilds(a, ApproveApplicant(more.id));
    }
    const Player x = guilds.SignUp("X" + n), y = guilds.SignUp("Y" + n);
    guilds(x, ApplyToGuild(first));
    guilds(y, ApplyToGuild(first));
    ASSERT_EQ(count(a), 4) << round;
    // Two officers approve two different accounts, so a check on the account or on the caller
    // would let both in. The guild's own count has to decide.
    EXPECT_EQ(race(a, ApproveApplicant(x.id), vice, ApproveApplicant(y.id)), 1) << round;
    EXPECT_EQ(count(a), 5) << round;

    // One account applies at once to two guilds that take it at once.
    guilds(b, SetImmediateAcceptance(true));
    const Player c = guilds.SignUp("C" + n), d = guilds.SignUp("D" + n);
    const std::string third_guild = guilds.Found(c, "Three" + n);
    guilds(c, SetImmediateAcceptance(true));
    // The second guild may hold the applicant of the first race, so the check below compares with
    // this sum and not with a fixed number.
    const int before = count(b) + count(c);
    EXPECT_EQ(race(d, ApplyToGuild(second), d, ApplyToGuild(third_guild)), 1) << round;
    EXPECT_EQ(count(b) + count(c), before + 1) << round;

    // Two accounts join an open guild with one place left at once.
    while (count(c) < 4) {
      // The count grows with each account that joins, which makes every name new.
      const Player more = guilds.SignUp("G" + n + "x" + std::to_string(count(c)));
      guilds(more, ApplyToGuild(third_guild));
    }
    const Player e = guilds.SignUp("E" + n), f = guilds.SignUp("Q" + n);
    // No officer takes part in an open guild, so here the application itself has to respect the
    // capacity.
    EXPECT_EQ(race(e, ApplyToGuild(third_guild), f, ApplyToGuild(third_guild)), 1) << round;
    EXPECT_EQ(count(c), 5) << round;
  }
}

TEST_P(GuildMembers, TheGuildSeasonsEndTakesEveryGuildOffTheLeagueAndWarBoardsAndKeepsTheFame) {
  Guilds guilds(service.service());
  const Player a = guilds.SignUp("Alpha"), b = guilds.SignUp("Beta"), c = guilds.SignUp("Gamma");
  const std::string first = guilds.Found(a, "First");
  const std::string second = guilds.Found(b, "Second");
  guilds.Found(c, "Third");
  for (const Player* p : {&a, &b}) {
    ASSERT_EQ(guilds(*p, UpdateGuildGoods("guild-fame", 1, true, 500)), 204);
    ASSERT_EQ(guilds(*p, UpdateGuildGoods("guild-league", 3, true, 20)), 204);
  }
  // One guild stands on both boards, the other on the league's alone, and the third on neither.
  ASSERT_EQ(guilds(a, UpdateGuildGoods("guild-war", 2, true, 90)), 204);

  // Guilds are counted and not places on the boards: the first guild lost two places but counts
  // once.
  EXPECT_EQ(operate.EndGuildSeason(), 2) << "the third was on neither board";
  for (const char* board : {"guild-league", "guild-war"}) {
    EXPECT_EQ(guilds(a, GetGuildPlace(board, first)), 404) << board;
    EXPECT_EQ(guilds(a, GetGuildsAround(board, 10)), 404) << board;
    EXPECT_EQ(guilds.Answer(a, GetGuildPage(board, 10, 0)).body["rows"].size(), 0u) << board;
  }
  const json::Value goods = guilds.Answer(a, GetMyGuildGoods()).body["goods"];
  EXPECT_EQ(goods["totalGoods1Amount"].AsLong(), 500);
  EXPECT_EQ(goods["goods1UserList"].size(), 1u);
  EXPECT_EQ(goods["totalGoods2Amount"].AsLong(), 0);
  EXPECT_EQ(goods["totalGoods3Amount"].AsLong(), 0);
  EXPECT_EQ(goods["goods2UserList"].size(), 0u) << "the members' shares go with the season";
  EXPECT_EQ(goods["goods3UserList"].size(), 0u);
  // Both guilds hold 500 fame, and the second one got there later.
  EXPECT_EQ(guilds.Answer(a, GetGuildPlace("guild-fame", second)).body["rows"][0]["rank"].AsText(), "2");

  // The new season's first points enter the guild again, from nothing.
  ASSERT_EQ(guilds(b, UpdateGuildGoods("guild-league", 3, true, 5)), 204);
  // The score is 5 and not 25, so the old season's 20 are gone for good.
  EXPECT_EQ(guilds.Answer(a, GetGuildPlace("guild-league", second)).body["rows"][0]["score"].AsLong(), 5);
  // A season may end again at once; this time the second guild alone has points.
  EXPECT_EQ(operate.EndGuildSeason(), 1);
}

}  // namespace
