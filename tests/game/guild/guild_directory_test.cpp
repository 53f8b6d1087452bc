/*
 * Plays the guild directory the way a player would, by taps and typed text, and then checks what
 * the rows, buttons and toasts show, which requests were sent and what the service's database
 * holds. AddGuild puts guilds into that database before the window opens, so most tests add first
 * and call OpenDirectory after. A fault set on the network is used up by the next matching
 * request, so a test can fail one step and let the following one through. Request counts run on
 * through a test, so they are noted before the step under test and compared after it.
 */
#include "game/guild/directory/guild_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "support/guild_test.h"

// The directory: the list, the search, founding a guild and joining one, against guilds in the service.
namespace game {
namespace {

using backend::call::kApplyToGuild;
using backend::call::kChatJoinGuild;
using backend::call::kCreateGuild;
using backend::call::kGuildIdByName;
using backend::call::kGuildImmediateAcceptance;
using backend::call::kGuildInfo;
using backend::call::kGuildList;
using backend::call::kOwnGuild;

// Adds nothing to its base; it gives these tests a suite name of their own. The name check below
// is a plain TEST because CheckGuildname is static and needs no running game.
class GuildDirectory : public support::GuildTest {};

// Each name is checked under both languages, because a name refused for one may be accepted for
// the other.
TEST(GuildName, TakesDigitsLatinAndHangulAndTheChineseClientAlsoIdeographs) {
  struct Case {
    const char* name;
    bool korean, chinese;
  };
  // Two characters are the least accepted, and they are not counted in bytes: "가" takes three
  // bytes in UTF-8 and is still refused, while "가나" passes. Bare jamo such as "ㄱㄴ" are refused in
  // Korean too. "가公a1" mixes all the accepted kinds, so one ideograph is enough to make it valid
  // for Chinese alone.
  const Case cases[] = {
      {"", false, false},
      {"가", false, false},
      {"A", false, false},
      {"가나", true, true},
      {"Ab12", true, true},
      {"a b", false, false},
      {"ab!", false, false},
      {"길드_1", false, false},
      {"ㄱㄴ", false, false},
      {"公会", false, true},
      {"豈豈", false, true},
      {"가公a1", false, true},
      {"\xF0\x9F\x98\x80", false, false},  // one character beyond the plane, two UTF-16 units
  };
  for (const Case& c : cases) {
    // The name is streamed into the message, since a failure inside the loop would not tell which
    // case it was.
    EXPECT_EQ(GuildManager::CheckGuildname(c.name, LanguageCode::KR), c.korean) << c.name;
    EXPECT_EQ(GuildManager::CheckGuildname(c.name, LanguageCode::ZH), c.chinese) << c.name;
  }
}

// Nine fillers and three named guilds make twelve, more than the list holds, so the size check
// also shows that the rest are cut off.
TEST_F(GuildDirectory, TheListShowsTheFirstTenGuildsWithTheirLevelMembersAndJoinButton) {
  for (int i = 0; i < 9; ++i) AddGuild({.name = "Filler" + std::to_string(i)});
  AddGuild({.name = "Open", .members = 3, .fame = 0});
  // joinMethod 1 gives the row its request button and 2 the marker of a closed guild; the guild
  // added without one gets the direct button.
  AddGuild({.name = "Asks", .members = 7, .fame = 300, .joinMethod = 1, .symbol = "999"});
  AddGuild({.name = "Shut", .members = 2, .fame = 5'000'000, .joinMethod = 2, .symbol = "11"});
  OpenDirectory();
  // An ASSERT, because the rows are indexed below and a shorter list would be read past its end.
  ASSERT_EQ(directory().guildListContent.size(), GuildManager::kListCount);
  EXPECT_FALSE(Busy());

  // Newest first: the last three added lead the list.
  const GuildListItem& shut = directory().guildListContent[0];
  ASSERT_EQ(shut.guildName, "Shut");
  EXPECT_TRUE(shut.active());
  EXPECT_EQ(shut.t_Level.text, "Lv. 20") << "past the table's last entry: its top level";
  // The places grow with the level taken from the fame: 5 at level 1, 10 at level 2 and 100 at
  // level 20, as the three rows show.
  EXPECT_EQ(shut.t_MemberCount.text, "2/100");
  EXPECT_EQ(shut.i_Symbol.picture, directory().symbol_Sprites.at(11));
  EXPECT_FALSE(game.Visible("guild/notGuild/guilds/0/directButton"));
  EXPECT_FALSE(game.Visible("guild/notGuild/guilds/0/requestButton"));
  EXPECT_TRUE(game.Visible("guild/notGuild/guilds/0/ImpossibleButton"));

  const GuildListItem& asks = directory().guildListContent[1];
  EXPECT_EQ(asks.t_Level.text, "Lv. 2") << "fame equal to an entry begins the next level";
  EXPECT_EQ(asks.t_MemberCount.text, "7/10");
  EXPECT_EQ(asks.i_Symbol.picture, directory().symbol_Sprites.at(0)) << "no such symbol: the first";
  EXPECT_TRUE(game.Visible("guild/notGuild/guilds/1/requestButton"));
  EXPECT_FALSE(game.Visible("guild/notGuild/guilds/1/directButton"));

  const GuildListItem& open = directory().guildListContent[2];
  EXPECT_EQ(open.t_Level.text, "Lv. 1");
  EXPECT_EQ(open.t_MemberCount.text, "3/5");
  EXPECT_EQ(open.t_Master.text, "Open_0");
  EXPECT_EQ(open.t_Introduce.text, "About Open");
  EXPECT_TRUE(game.Visible("guild/notGuild/guilds/2/directButton"));

  // A row whose fame cannot be read is shown as it was read, undrawn.
  game.network().On(backend::call::kGuildGoods).Fail(500);
  // The fault meets the first goods request after the refresh, which is that of row 0. Its level
  // is therefore empty, with nothing left of the earlier "Lv. 20", while the request for row 1
  // goes through and shows "Lv. 2".
  game.Tap("guild/notGuild/refresh");
  game.WaitForReplies();
  EXPECT_TRUE(directory().guildListContent[0].active());
  EXPECT_EQ(directory().guildListContent[0].t_Level.text, "");
  EXPECT_EQ(directory().guildListContent[1].t_Level.text, "Lv. 2");
}

// Mixes unreadable rows into a true reply, to show that one bad row costs neither the others nor
// the end of the waiting overlay.
TEST_F(GuildDirectory, GuildRowsThatDoNotReadAreLeftOutAndTheRestShows) {
  AddGuild({.name = "Older"});
  AddGuild({.name = "Newer"});
  // Asks the service directly for a true reply, so that the two good rows have exactly the form
  // the service gives them.
  backend::Reply list = backend::Client::instance().Call(backend::GetGuildList(GuildManager::kListCount));
  ASSERT_TRUE(list.IsSuccess());
  json::Value rows = json::Array();
  // Each of the three breaks another field: no inDate at all, a number for the name, and text for
  // the member count.
  for (const json::Value& garbled :
       {json::Object({{"guildName", "NoId"}, {"masterNickname", "A"}, {"memberCount", 1}}),
        json::Object({{"inDate", "2020-01-01T00:00:00.000Z"}, {"guildName", 7}, {"memberCount", 1}}),
        json::Object(
            {{"inDate", "2020-01-01T00:00:00.000Z"}, {"guildName", "Many"}, {"memberCount", "many"}})}) {
    rows.Append(backend::Cell::WriteRow(garbled));
  }
  // The true rows go in after the garbled ones, so a reader that stopped at the first bad row
  // would show nothing.
  for (const json::Value& row : list.body["rows"].items()) rows.Append(row);
  list.body.Set("rows", std::move(rows));
  game.network().On(kGuildList).Answer(list);
  OpenDirectory();
  ASSERT_EQ(directory().guildListContent.size(), 2);
  EXPECT_EQ(directory().guildListContent[0].guildName, "Newer");
  EXPECT_EQ(directory().guildListContent[1].guildName, "Older");
  EXPECT_TRUE(directory().guildListContent[1].active());
  EXPECT_FALSE(Busy());
}

// The same menu entry is tapped during the war and after it, so the dungeon type alone decides
// between the toast and the window.
TEST_F(GuildDirectory, TheWindowDoesNotOpenDuringTheGuildWar) {
  DungeonManager::instance().currentDungeonType = DungeonType::길드대전;
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/guild");
  EXPECT_EQ(LastToast(), Localize("Guild_11"));
  EXPECT_FALSE(directory().on);
  EXPECT_FALSE(game.Visible("guild/notGuild/create"));
  DungeonManager::instance().currentDungeonType = DungeonType::없음;
  // The menu is not opened again, because the refusal left it open with its entries in reach.
  game.Tap("mainMenu/entries/guild");
  EXPECT_TRUE(directory().on);
}

// The overlay depends on whether the directory is open when the list is asked for; the list itself
// is filled either way.
TEST_F(GuildDirectory, OnlyAPlayerLookingAtTheListWaitsForIt) {
  AddGuild({.name = "Ember"});
  // As when the player turns out to have no guild, with the directory closed.
  game.network().On(kGuildList).Delay(1);
  directory().GetGuildList();
  // This is half of the delay, so the reply is still on its way and a missing overlay cannot be
  // put down to a finished request.
  game.Wait(0.5);
  EXPECT_FALSE(Busy());
  game.WaitForReplies();
  EXPECT_EQ(directory().guildListContent.size(), 1);

  directory().Open();
  game.network().On(kGuildList).Delay(1);
  game.Tap("guild/notGuild/refresh");
  game.Wait(0.5);
  EXPECT_TRUE(Busy());
  game.WaitForReplies();
  EXPECT_FALSE(Busy());
}

// Follows the three ends of a search: a match replaces the rows with its own, no match shows a
// toast and reads the list again, and a failed look-up changes nothing.
TEST_F(GuildDirectory, SearchShowsTheOneGuildOfTheNameOrSaysThereIsNoneAndListsAgain) {
  AddGuild({.name = "Ember", .members = 4, .fame = 900});
  AddGuild({.name = "Frost"});
  OpenDirectory();
  ASSERT_EQ(directory().guildListContent.size(), 2);

  game.Type("guild/notGuild/search", "ember");
  game.Tap("guild/notGuild/searchButton");
  game.WaitForReplies();
  ASSERT_EQ(directory().guildListContent.size(), 1);
  EXPECT_EQ(directory().guildListContent[0].guildName, "Ember") << "in any case of its letters";
  // The level is worked out for a found guild as for a listed one; fame 900 is enough for level 3.
  EXPECT_EQ(directory().guildListContent[0].t_Level.text, "Lv. 3");
  EXPECT_TRUE(directory().guildListContent[0].active());
  EXPECT_FALSE(Busy());

  // Noted before the search, so that the one more request expected below is the listing that
  // follows the empty result.
  const int lists = Sent(kGuildList);
  game.Type("guild/notGuild/search", "Nobody");
  game.Tap("guild/notGuild/searchButton");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_20"));
  EXPECT_EQ(Sent(kGuildList), lists + 1);
  EXPECT_EQ(directory().guildListContent.size(), 2);
  EXPECT_FALSE(Busy());

  // A failed look-up of the guild found keeps the rows shown.
  game.network().On(kGuildInfo).Fail(500);
  game.Type("guild/notGuild/search", "Frost");
  game.Tap("guild/notGuild/searchButton");
  game.WaitForReplies();
  // A look-up that came through would leave Frost's row alone, so two rows mean that the earlier
  // list was not touched.
  EXPECT_EQ(directory().guildListContent.size(), 2);
  EXPECT_FALSE(Busy());
}

// Covers the checks the client makes by itself before it sends anything.
TEST_F(GuildDirectory, FoundingAsksForDiamondsFirstThenForAName) {
  directory().Open();
  SetDiamonds(499);
  // This name is too short as well, so the toast tells which of the two checks runs first. With
  // 499 diamonds, one less than the price, it must be the one about the price.
  Found("가");
  EXPECT_EQ(LastToast(), Localize("Guild_19")) << "the price before the name";
  SetDiamonds(500);
  // With exactly 500 the price is met and the name is looked at: one character, a space, and
  // ideographs, which the language of this test does not take.
  for (const char* name : {"가", "a b", "公会"}) {
    game.Type("guildCreate/name", name);
    game.Tap("guildCreate/ok");
    game.WaitForReplies();
    EXPECT_EQ(LastToast(), Localize("Guild_18")) << name;
  }
  EXPECT_EQ(Sent(kCreateGuild), 0);
  EXPECT_EQ(Diamonds(), 500);
}

// Follows a founding from the choice of the symbol to the guild's page. The symbol is picked
// before Found is called, since the popup keeps it and sends it with the name.
TEST_F(GuildDirectory, AFoundedGuildIsPaidOpenedJoinedInChatSavedAndShownAsThePlayers) {
  directory().Open();
  game.Tap("guild/notGuild/create");
  game.Wait(0.3);
  // Back from the first symbol is the last, and it stays chosen until it is reset.
  game.Tap("guildCreate/symbolPrev");
  // The choice runs round: one step back from index 0 gives the size less one, and one step on
  // from there gives 0 again.
  const int last = static_cast<int>(directory().symbol_Sprites.size()) - 1;
  EXPECT_EQ(directory().createSymbol.picture, directory().symbol_Sprites.at(last));
  game.Tap("guildCreate/cancel");
  game.Wait(0.5);
  game.Tap("guild/notGuild/create");
  game.Wait(0.3);
  EXPECT_EQ(directory().currentSymbol, last);
  game.Tap("guildCreate/symbolNext");
  EXPECT_EQ(directory().currentSymbol, 0);
  // Moves on to the second symbol first, as a reset from the first would show no change.
  game.Tap("guildCreate/symbolNext");
  game.Tap("guildCreate/symbolReset");
  EXPECT_EQ(directory().createSymbol.picture, directory().symbol_Sprites.at(0));
  // Goes back to the last symbol, so that the column read below holds something other than the
  // starting choice of 0.
  game.Tap("guildCreate/symbolPrev");

  const std::size_t saves = Saves().size();
  const int joins = Sent(kChatJoinGuild);
  Found("Ember");
  // The player starts these tests with 1000 diamonds, of which the founding takes 500.
  EXPECT_EQ(Diamonds(), 500);
  const json::Value columns = Columns("Ember");
  EXPECT_EQ(columns["symbol"].AsInt(), last);
  EXPECT_EQ(columns["notice"].AsText(), Localize("Guild_12"));
  EXPECT_EQ(columns["introduce"].AsText(), Localize("Guild_13"));
  EXPECT_EQ(columns["joinMethod"].AsInt(), 0);
  // The query selects the flag itself and not a count, so the 1 means that the service lets
  // players in without approval.
  EXPECT_EQ(CountOf("SELECT immediate FROM guilds WHERE name = 'Ember'"), 1) << "open at once";
  EXPECT_EQ(LastToast(), Localize("Guild_14"));
  EXPECT_EQ(Sent(kChatJoinGuild), joins + 1);
  EXPECT_EQ(Saves().size(), saves + 1);
  EXPECT_FALSE(Busy());

  // The player's guild takes the directory's place in the window, on its first tab.
  EXPECT_TRUE(myGuild().userGuildExist);
  EXPECT_EQ(myGuild().myGuildName, "Ember");
  EXPECT_TRUE(directory().on);
  EXPECT_FALSE(game.Visible("guildCreate/ok"));
  EXPECT_FALSE(game.Visible("guild/notGuild/create"));
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/myGuild/t_GuildName"));
  EXPECT_TRUE(myGuild().IsOpen());
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(directory().on);
  // Opened a second time, the window must choose the guild's page by the player's state, since no
  // founding has just led there.
  directory().Open();
  EXPECT_TRUE(myGuild().IsOpen()) << "the window opens on the guild's own page";
  EXPECT_FALSE(game.Visible("guild/notGuild"));
}

// Founding takes two requests, one to create the guild and one to open it to everybody. When the
// second fails the guild already exists, so the payment, the chat channel, the reload and the save
// must all still happen, and only the toast differs.
TEST_F(GuildDirectory, AFailedOpeningOfANewGuildStillChargesLoadsAndSavesIt) {
  directory().Open();
  game.network().On(kGuildImmediateAcceptance).Fail(500);
  const std::size_t saves = Saves().size();
  const int refreshes = Sent(kOwnGuild);
  const int joins = Sent(kChatJoinGuild);
  Found("Ember");
  EXPECT_EQ(CountOf("SELECT COUNT(*) FROM guilds WHERE name = 'Ember'"), 1);
  EXPECT_EQ(Diamonds(), 500);
  EXPECT_EQ(LastToast(), Localize("GuildDirectory_OpenFailed"));
  EXPECT_EQ(Sent(kChatJoinGuild), joins + 1);
  EXPECT_EQ(Saves().size(), saves + 1);
  // Only an increase is asked for, so the test does not depend on how many times the guild is read
  // again.
  EXPECT_GT(Sent(kOwnGuild), refreshes);
  EXPECT_FALSE(Busy());
}

// Runs every refusal through the same popup. Diamonds are spent only once the service has created
// the guild, so they stay at 1000 in each case.
TEST_F(GuildDirectory, FoundingRefusalsSayWhyAndCostNothing) {
  AddGuild({.name = "Ember"});
  directory().Open();
  struct Case {
    std::string name;
    int fault;  // 0: the service answers
    const char* message;
    std::string toast;
  };
  // The first two are refused by the service itself, which takes "EMBER" and "Ember" for one name.
  // The two answers with status 412 have to be told apart by their message, since each has its own
  // toast.
  const Case cases[] = {
      {"EMBER", 0, "", Localize("Guild_15")},
      // The client lets any length through, and the service refuses it as a name.
      {"Hearthstones", 0, "", Localize("Additional_382")},
      {"Other", 412, "not a guildName", Localize("Additional_382")},
      {"Other", 412, "the account belongs to a guild", Localize("Guild_16")},
      {"Other", 403, "no nickname", Localize("Guild_17")},
  };
  for (const Case& c : cases) {
    if (c.fault) game.network().On(kCreateGuild).Fail(c.fault, c.message);
    Found(c.name);
    EXPECT_EQ(directory().guildCreateInput.text, c.name) << "kept as typed";
    EXPECT_EQ(LastToast(), c.toast) << c.name;
    EXPECT_EQ(Diamonds(), 1000) << c.name;
    EXPECT_FALSE(Busy()) << c.name;
    EXPECT_TRUE(game.Visible("guildCreate/ok")) << "left open to try again";
  }
  // The opening request must follow a successful creation only, as there is no guild to open after
  // a refusal.
  EXPECT_EQ(Sent(kGuildImmediateAcceptance), 0);
  EXPECT_EQ(CountOf("SELECT COUNT(*) FROM guilds"), 1);
}

// The newest guild comes first, so "Open" is row 0 and "Asks" is row 1 in the paths tapped below.
TEST_F(GuildDirectory, JoiningAnOpenGuildJoinsItAndAnotherWaitsForApproval) {
  AddGuild({.name = "Asks", .joinMethod = 1});
  AddGuild({.name = "Open"});
  OpenDirectory();
  ASSERT_EQ(directory().guildListContent[0].guildName, "Open");
  const int joins = Sent(kChatJoinGuild);

  game.Tap("guild/notGuild/guilds/1/requestButton");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_1", "Asks"));
  EXPECT_EQ(CountOf("SELECT COUNT(*) FROM guild_applicants"), 1);
  // An applicant is not yet a member and so does not enter the guild's chat channel.
  EXPECT_EQ(Sent(kChatJoinGuild), joins);
  // A second application to the same guild is answered with a toast of its own.
  game.Tap("guild/notGuild/guilds/1/requestButton");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_3", "Asks"));

  const int refreshes = Sent(kOwnGuild);
  game.Tap("guild/notGuild/guilds/0/directButton");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_0", "Open"));
  // Two members: the master AddGuild gave the guild, and the player.
  EXPECT_EQ(CountOf("SELECT COUNT(*) FROM guild_members m JOIN guilds g ON g.id = m.guild_id WHERE g.name = "
                    "'Open'"),
            2);
  EXPECT_EQ(Sent(kChatJoinGuild), joins + 1);
  EXPECT_GT(Sent(kOwnGuild), refreshes);
  EXPECT_FALSE(Busy());
}

// A tap on a row passes three stages, and each can refuse: what the row already holds, then a
// fresh look at the guild, then the application to the service. The guilds here are made so that
// each stops at a known stage.
TEST_F(GuildDirectory, JoinRefusalsComeFromTheRowFromAFreshLookAndFromTheService) {
  const std::string own = AddGuild({.name = "Mine", .joinMethod = 2});
  AddGuild({.name = "Shut", .joinMethod = 2});
  AddGuild({.name = "Full", .members = 9, .fame = 300});
  AddGuild({.name = "High", .levelLimit = 150});
  AddGuild({.name = "Fails"});
  OpenDirectory();
  // Finds a row by the guild's name, so the taps do not depend on the order of the list. It throws
  // if there is none, which names the guild instead of failing later on a wrong path.
  const auto row = [&](const std::string& name) {
    for (int i = 0; i < directory().guildListContent.size(); ++i) {
      if (directory().guildListContent[i].guildName == name)
        return "guild/notGuild/guilds/" + std::to_string(i);
    }
    throw std::runtime_error("no row of " + name);
  };
  const int looks = Sent(kGuildInfo);

  // The player's own guild, even when it is closed; a closed one by its marker.
  myGuild().myGuildIndate = own;
  // "Mine" is closed as well, so this toast shows that the player's own guild is recognised before
  // the closed marker is.
  game.Tap(row("Mine") + "/ImpossibleButton");
  EXPECT_EQ(LastToast(), Localize("Guild_9"));
  game.Tap(row("Shut") + "/ImpossibleButton");
  EXPECT_EQ(LastToast(), Localize("Guild_8", "Shut"));
  EXPECT_EQ(Sent(kGuildInfo), looks) << "no look at the guild for either";

  // The row showed 9 of 10; one more has joined since.
  const backend::UnixMillis late = 1800000000000;
  database().Execute("INSERT INTO accounts (id, memo, nickname) VALUES (?, 'test', 'Late')", {late});
  database().Execute(
      "INSERT INTO guild_members (account_id, guild_id, position, joined_at) SELECT ?, id, 'member', 0 FROM "
      "guilds WHERE name = 'Full'",
      {late});
  // "guild/notGuild/guilds/" is 22 characters long, so substr(22) leaves the row's number.
  EXPECT_EQ(directory().guildListContent[std::stoi(row("Full").substr(22))].t_MemberCount.text, "9/10");
  game.Tap(row("Full") + "/directButton");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_6"));
  // The fresh look is drawn into the row even though the join was refused.
  EXPECT_EQ(directory().guildListContent[std::stoi(row("Full").substr(22))].t_MemberCount.text, "10/10");

  // 149 levels over six slots is one short of 150.
  DataManager& data = DataManager::instance();
  // Every level is cleared first, so that the sum is known: 100 + 49 = 149.
  for (DataManager::Character_Info& character : data.characters) character.level = 0;
  data.characters.at(0).level = 100;
  data.characters.at(3).level = 49;
  game.Tap(row("High") + "/directButton");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_5", 150));

  game.network().On(kGuildInfo).Fail(500);
  game.Tap(row("Fails") + "/directButton");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_7"));

  // The earlier fault was used up by one look, so this tap gets past it and fails at the
  // application.
  game.network().On(kApplyToGuild).Fail(412, "full");
  game.Tap(row("Fails") + "/directButton");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_2"));
  EXPECT_EQ(CountOf("SELECT COUNT(*) FROM guild_applicants"), 0);
  EXPECT_FALSE(Busy());

  // 100 + 50 = 150, which is equal to the limit and enough.
  data.characters.at(3).level = 50;
  game.Tap(row("High") + "/directButton");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_0", "High"));
}

// The list is read first and the guilds are changed behind it, so the rows still offer the direct
// button when they are tapped.
TEST_F(GuildDirectory, AGuildThatHasAskedForApprovalOrClosedSinceTheListWasReadIsNotJoined) {
  AddGuild({.name = "Turned"});
  AddGuild({.name = "Closed"});
  OpenDirectory();
  ASSERT_TRUE(game.Visible("guild/notGuild/guilds/1/directButton"));
  const int joins = Sent(kChatJoinGuild);
  // Both places change: the flag by which the service admits players, and the column from which
  // the client draws its button.
  database().Execute(
      "UPDATE guilds SET immediate = 0, columns = json_set(columns, '$.joinMethod', 1) WHERE name = "
      "'Turned'");
  // Only the column changes here, so it is the client's fresh look that stops the join. The single
  // application counted below is the one to "Turned".
  database().Execute(
      "UPDATE guilds SET columns = json_set(columns, '$.joinMethod', 2) WHERE name = 'Closed'");

  game.Tap("guild/notGuild/guilds/1/directButton");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_1", "Turned"));
  EXPECT_TRUE(game.Visible("guild/notGuild/guilds/1/requestButton")) << "drawn again";
  EXPECT_EQ(Sent(kChatJoinGuild), joins);

  game.Tap("guild/notGuild/guilds/0/directButton");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_8", "Closed"));
  EXPECT_EQ(Sent(kApplyToGuild), 1);
  EXPECT_FALSE(Busy());
}

}  // namespace
}  // namespace game
