/*
 * Plays guild league matches from the lobby to the result and checks the screen, the wallet, the
 * saved record and the play log. The fixture seeds other players, founds a guild and finds a
 * seeded account as opponent; the scripted network then names a rival guild with that account as
 * its member. A match runs from the boards and the member list to the opponent's characters and
 * skills, then to the fight, its result and the lobby again. A fighter has to be chosen first, and
 * faults have to be queued before the tap that starts the search.
 */
#include <algorithm>

#include "game/guild/directory/guild_manager.h"
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/league/guild_pvp_map.h"
#include "game/guild/league/guild_pvp_ranking_manager.h"
#include "game/guild/league/guild_pvp_rules.h"
#include "game/guild/my_guild_manager.h"
#include "game/guild/war/guild_war_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/server_time_manager.h"
#include "game/social/arena/pvp_ability.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_manager.h"
#include "game/world/maps/map_manager.h"
#include "platform/backend/calls.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/wire.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/mode_test.h"

namespace game {
namespace {

constexpr const char* kRivalGuild = "Rival";
constexpr const char* kRivalGuildId = "2026-01-01T00:00:00.000Z";

json::Value GuildRow(const std::string& id, const std::string& name) {
  return json::Object({{"rank", "1"}, {"guildInDate", id}, {"guildName", name}, {"score", 0}});
}

// A successful reply around the given rows. With an empty list it means that the query worked and
// found nothing, which the game treats differently from a failed call.
backend::Reply Rows(std::initializer_list<json::Value> rows) {
  backend::Reply reply;
  reply.body = json::Object({{"rows", json::Array(rows)}});
  return reply;
}

// A member of a guild with the player's own, in a world of other players whose guilds the search is told of.
class GuildLeague : public support::ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    // Comes before `AnyOtherAccount` at the end of the setup, which looks for its opponent among
    // these seeded accounts.
    game.server().Operate().SeedPopulation();
    // Founded by a direct call to the service, so the game knows nothing of the guild until
    // `GetMyGuild` reads it below.
    const backend::Reply founded =
        backend::Client::instance().Call(backend::CreateGuild("Hearth", 3, backend::Params{}, "KR"));
    ASSERT_TRUE(founded.IsSuccess()) << founded.ToString();
    // The lobby is a tab of the guild window, which shows the guild's tabs once the guild has been read, from
    // the family level that opens it.
    DataManager::instance().totalLevel = std::max(DataManager::instance().totalLevel, 20);
    MyGuildManager::instance().GetMyGuild(false);
    game.WaitForReplies();
    ASSERT_TRUE(MyGuildManager::instance().userGuildExist);
    rivalMember = AnyOtherAccount();
  }

  static GuildPVPManager& league() { return GuildPVPManager::instance(); }
  static std::int64_t Goods(Goods kind) { return GoodsManager::instance().GetGoods(kind); }
  static const std::string& AccountFile() { return DataManager::instance().familySaveFile; }
  // The saved mark of an open fight: 1 from the start of a match until its result is booked, then
  // 0. A missing key counts as 0.
  static int Status() { return storage::Load(AccountFile(), "guildPVPStatus", 0); }
  // Parsed from the save file and not taken from the manager's fields, so a check on it also shows
  // that the change was saved.
  static GuildPVPRecord Record() {
    return GuildPVPRecord::Parse(storage::Load<std::string>(AccountFile(), "GuildPVPRecord"));
  }
  // Raises attack and health to a billion each, so that the player's fighter wins against a seeded
  // opponent. Has to run before the fight starts.
  static void MakeStrong() {
    auto& totals = DataManager::instance().characters.at(0).abilitys;
    totals[Code(Item_Ability_Type::공격력)] = 1'000'000'000;
    totals[Code(Item_Ability_Type::체력)] = 1'000'000'000;
  }
  // A seeded account of another family, whose characters the search can read.
  static std::string AnyOtherAccount() {
    // Asks for up to ten characters of levels 50 to 1000 and takes the first whose family is not
    // the player's own. If none fits the result is empty, which the first test rules out before
    // going on.
    const backend::Reply reply =
        backend::Client::instance().Call(backend::GetRowsBetween("Character", "Level", 50, 1000, 10));
    for (const backend::Cell& row : reply.Rows()) {
      const backend::Cell* family = row.Find("FamilyName");
      if (family && family->AsText() != DataManager::instance().familyName)
        return row.Find("owner_inDate")->AsText();
    }
    return {};
  }
  // The board names the own guild and one rival, whose only member is `member`.
  void ScriptRival(const std::string& member) {
    // The own guild is listed beside the rival because the search has to pass over it. `Always`
    // keeps the answer standing, so a test can search several times after one call of this.
    game.network()
        .On(backend::call::kGuildsAround)
        .Answer(Rows({GuildRow(MyGuildManager::instance().myGuildIndate, "Hearth"),
                      GuildRow(kRivalGuildId, kRivalGuild)}))
        .Always();
    // The member's id sits inside an object under `S`, whereas the guild rows above carry plain
    // values.
    game.network()
        .On(backend::call::kGuildMembers)
        .Answer(Rows({json::Object({{"gamerInDate", json::Object({{"S", member}})}})}))
        .Always();
  }
  void OpenLobby() {
    league().Open();
    game.WaitForReplies();
    game.WaitUntil([&] { return game.Visible("guild/beGuild/pages/league/lobby/match"); }, 5, "the lobby");
  }
  void ChooseFighter() {
    game.Tap("guild/beGuild/pages/league/lobby/fighter");
    game.Tap("guildLeagueFighters/rows/0/toggle");
    game.Tap("guildLeagueFighters/ok");
  }
  void StartFight() {
    game.Tap("guild/beGuild/pages/league/lobby/match");
    // The wait also ends when the search gives up. A search without a fight then fails at once on
    // the next line, with the last toast as the reason, and does not run out the 30 seconds.
    game.WaitUntil([] { return modes().guildPVPMap || !league().isProgress; }, 30, "the search");
    // A failed ASSERT in a helper returns from the helper alone; the test that called it goes on.
    ASSERT_TRUE(modes().guildPVPMap) << LastToast();
    game.WaitUntil([] { return !LoadingManager::instance().on; }, 30, "the fight");
  }
  void WaitForLobby() {
    // Both conditions are needed, since the lobby is back only when its control is visible and the
    // fight is gone. The long limit leaves room for results that close by themselves.
    game.WaitUntil(
        [&] { return game.Visible("guild/beGuild/pages/league/lobby/match") && !modes().guildPVPMap; }, 60,
        "the lobby again");
  }

  std::string rivalMember;
};

TEST_F(GuildLeague, TheMatchControlChecksFirst_AWinPaysTwoTokens_AndTheFightLeavesByItself) {
  ASSERT_FALSE(rivalMember.empty());
  ScriptRival(rivalMember);
  MakeStrong();
  OpenLobby();
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_RemainingCount"), "10 / 10");
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/league/lobby/matching"))
      << "the scene's match control stands in";
  EXPECT_EQ(Record().matches, 0) << "the first redraw writes the record";

  // Without a fighter the match control asks for one.
  game.Tap("guild/beGuild/pages/league/lobby/match");
  EXPECT_EQ(LastToast(), Localize("PVP_5"));
  EXPECT_FALSE(league().isProgress);
  // The refused tap has already opened the choice of fighters, so the row can be tapped without
  // going through the fighter control.
  game.Tap("guildLeagueFighters/rows/0/toggle");
  EXPECT_FALSE(game.Visible("guildLeagueFighters/rows/1/toggle")) << "an empty slot cannot fight";
  game.Tap("guildLeagueFighters/ok");
  // Slot 0 is a real choice, so the default is -1; with 0 a key that was never saved would pass as
  // well.
  EXPECT_EQ(storage::Load(storage::kPreferences, "Guild_PVP_CharacterSlot", -1), 0);
  // A choice closed without saving changes nothing.
  game.Tap("guild/beGuild/pages/league/lobby/fighter");
  // Tapping the chosen row again takes the choice back, but only on the panel. As `ok` is not
  // pressed, the saved slot has to survive.
  game.Tap("guildLeagueFighters/rows/0/toggle");
  game.Tap("guildLeagueFighters/close");
  EXPECT_TRUE(storage::KeyExists(storage::kPreferences, "Guild_PVP_CharacterSlot"));
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_Fighter"),
            "Lv." + std::to_string(DataManager::instance().characters.at(0).level) + " " +
                DataManager::instance().characters.at(0).name);

  // Read before the fight, because the reward is checked as a difference and not against a fixed
  // balance.
  const std::int64_t tokens = Goods(Goods::GuildToken);
  StartFight();
  EXPECT_EQ(Status(), 1);
  EXPECT_EQ(Record().matches, 1);
  EXPECT_EQ(league().currentEnemy.ownerIndate, rivalMember);
  EXPECT_EQ(game.Text("guildLeagueNames/t_RedGuildName"), "Hearth");
  EXPECT_EQ(game.Text("guildLeagueNames/t_BlueGuildName"), kRivalGuild);
  ASSERT_EQ(league().redTeamPlayers.size(), 1u);
  // The health multiple depends on both levels, the own fighter's and the opponent's, so it can be
  // worked out only once the search has filled `currentEnemy`.
  EXPECT_EQ(
      league().redTeamPlayers.at(0)->ability.healthMultiple,
      GuildPVPHealthMultiple(DataManager::instance().characters.at(0).level, league().currentEnemy.level));

  game.WaitUntil([&] { return game.Visible("guildLeagueResult/leave"); }, 60, "the result");
  EXPECT_EQ(game.Text("guildLeagueResult/t_ClearTitle"), Localize("PVP_12"));
  // The total before the match, then the gain in colour: 0 points and 20 for the win. A loss shows
  // 5 in the same place.
  EXPECT_EQ(game.Text("guildLeagueResult/t_ReaguePoint"), "0(<color=#35DB21>+20</color>)");
  EXPECT_TRUE(game.Visible("guildLeagueResult/t_GuildToken"));
  EXPECT_FALSE(game.Visible("guildLeagueResult/arenaPoint"));
  EXPECT_EQ(Goods(Goods::GuildToken), tokens + 2);
  EXPECT_EQ(Status(), 0);
  EXPECT_EQ(Record().victories, 1);

  WaitForLobby();
  EXPECT_FALSE(league().isProgress);
  EXPECT_TRUE(league().redTeamPlayers.empty() && league().blueTeamPlayers.empty());
  EXPECT_FALSE(GameSystem::instance().touchLock.active());
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_RemainingCount"), "9 / 10");
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_MySeasonRecord"), Localize("PVP_13", 1, 0));
  game.WaitForReplies();
  const auto logged = game.server().Operate().PlayLog({.title = "길드 PVP 종료"});
  ASSERT_EQ(logged.size(), 1u);
  // Leaving empties both teams but keeps the snapshot of the opponent, so the log entry can still
  // be compared with it here.
  const PVPCharacter& rival = league().currentEnemy;
  EXPECT_EQ(logged[0].values["적 정보"].AsText(), rival.familyName + " " + rival.name);
  EXPECT_EQ(logged[0].values["결과"].AsText(), "승리");
}

TEST_F(GuildLeague, AtTheTimeOutEqualHealthGoesToTheSideThatTookAtLeastAsMuch) {
  ScriptRival(rivalMember);
  OpenLobby();
  ChooseFighter();
  StartFight();
  // `allStop` holds the fighters during the countdown. Waiting until it falls makes sure that the
  // stop set below is not lifted again by the start of the fight.
  game.WaitUntil([] { return !league().redTeamPlayers.empty() && !league().redTeamPlayers.at(0)->allStop; },
                 10, "the fight");
  for (const PVPTeamList* team : {&league().redTeamPlayers, &league().blueTeamPlayers})
    team->at(0)->allStop = true;
  // Nobody is hurt, yet the opponent has taken more: at equal health the player loses.
  GuildPVPMap& fight = *modes().guildPVPMap;
  // Set after both fighters have been stopped, so that no later hit changes the two sums before
  // the clock runs out.
  fight.playerDamage = 0;
  fight.enemyDamage = 10;
  game.WaitUntil([&] { return game.Text("pvpHud/t_Time") == "0"; }, 101, "the clock's end");
  // Together with the next wait this brackets the delay: no result 0.9 seconds after the 0
  // appears, and a result at most one second later.
  game.Wait(0.9);
  EXPECT_FALSE(game.Visible("guildLeagueResult/leave")) << "the 0 stays for a second";
  game.WaitUntil([&] { return game.Visible("guildLeagueResult/leave"); }, 1, "the time-out");
  EXPECT_EQ(game.Text("guildLeagueResult/t_ClearTitle"), Localize("PVP_14"));
  EXPECT_EQ(Record().defeats, 1);
}

TEST_F(GuildLeague, EverySearchThatFindsNoFightSaysWhyAndEndsTheSearch) {
  OpenLobby();
  ChooseFighter();
  server::Faults& net = game.network();
  const std::string own = MyGuildManager::instance().myGuildIndate;
  // `script` queues the faults for one search, and `notice` is the key of the text the player has
  // to see. `what` names the case in a failure message.
  struct Case {
    const char* what;
    std::function<void()> script;
    const char* notice;
  };
  const std::vector<Case> cases{
      {"the league board fails", [&] { net.On(backend::call::kGuildsAround).Fail(500); }, "PVP_6"},
      {"no entry on either board", [&] { net.On(backend::call::kGuildsAround).Fail(404).Times(2); },
       "Additional_398"},
      {"only the own guild around",
       [&] { net.On(backend::call::kGuildsAround).Answer(Rows({GuildRow(own, "Hearth")})).Times(2); },
       "Additional_398"},
      {"the fame board fails",
       [&] {
         // A 404 means that the guild has no entry on the first board and sends the search on to
         // the second, where the 500 ends it. The order of the two lines is the order of the
         // calls.
         net.On(backend::call::kGuildsAround).Fail(404);
         net.On(backend::call::kGuildsAround).Fail(500);
       },
       "PVP_6"},
      {"the member list fails",
       [&] {
         // Queued ahead of `ScriptRival`, so that the failure meets the first request for members
         // and not the standing answer that follows it.
         net.On(backend::call::kGuildMembers).Fail(500);
         ScriptRival(rivalMember);
       },
       "PVP_6"},
      {"an unreadable guild row",
       [&] {
         // The id is a number where the search expects text, so the call succeeds and the reading
         // of the row is what fails.
         net.On(backend::call::kGuildsAround).Answer(Rows({json::Object({{"guildInDate", 7}})}));
       },
       "PVP_6"},
      {"the member has no character", [&] { ScriptRival("2020-01-01T00:00:00.000Z"); }, "PVP_8"},
      {"the characters cannot be read",
       [&] {
         ScriptRival(rivalMember);
         net.On(backend::call::kRows).Fail(500);
       },
       "PVP_8"},
      {"an unreadable character reply",
       [&] {
         ScriptRival(rivalMember);
         backend::Reply bad;
         // Here `rows` is a text and not a list: again a successful call whose content cannot be
         // read.
         bad.body = json::Object({{"rows", "none"}});
         net.On(backend::call::kRows).Answer(bad);
       },
       "PVP_8"},
      {"the skills cannot be read",
       [&] {
         ScriptRival(rivalMember);
         // The first rows read, for the characters, goes through; the fault meets the second, for
         // the skills. Without `After(1)` this would repeat the case of unreadable characters.
         net.On(backend::call::kRows).After(1).Fail(500);
       },
       "PVP_7"},
  };
  for (const Case& c : cases) {
    // `ScriptRival` leaves standing answers behind, which would otherwise serve the next case too
    // and hide its fault.
    net.Clear();
    c.script();
    game.Tap("guild/beGuild/pages/league/lobby/match");
    game.WaitForReplies();
    game.Wait(0.5);
    EXPECT_EQ(LastToast(), Localize(c.notice)) << c.what;
    EXPECT_FALSE(league().isProgress) << c.what;
    EXPECT_FALSE(LoadingManager::instance().on) << c.what;
    EXPECT_FALSE(modes().guildPVPMap) << c.what;
    // Matches are counted when a fight begins, so a search that finds none leaves the player's
    // daily number untouched.
    EXPECT_EQ(league().matchingCount, 0) << c.what;
  }
  // Each reply that could not be read, the guild row's and the characters', is in the play log.
  game.WaitForReplies();
  const auto logged = game.server().Operate().PlayLog({.title = "Exception"});
  ASSERT_EQ(logged.size(), 2u);
  for (const auto& entry : logged) EXPECT_FALSE(entry.values["에러 내용 : "].AsText().empty());
  net.Clear();
  // Without an entry on the league board the neighbours come from the fame board, ten places each way.
  net.On(backend::call::kGuildsAround).Fail(404).Times(2);
  game.Tap("guild/beGuild/pages/league/lobby/match");
  game.WaitForReplies();
  const std::vector<backend::Request> asked = net.Sent(backend::call::kGuildsAround);
  // The last two requests are looked at from the end, so those of earlier searches do not matter.
  // The one before last went to the league board, and the last is the fallback.
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked.at(asked.size() - 2).args["board"].AsText(),
            GuildPVPRankingManager::instance().rankingUUID);
  EXPECT_EQ(asked.back().args["around"].AsInt(), 10);
}

TEST_F(GuildLeague, TheSixthMatchCostsDiamondsAndWithoutThemIsFoughtUncounted) {
  ScriptRival(rivalMember);
  OpenLobby();
  ChooseFighter();
  // Puts the player at the end of the free matches without fighting them. Five of ten are used, so
  // the lobby shows 5 / 10 and a price of 100.
  league().matchingCount = GuildPVPManager::kFreeMatches;
  league().Refresh();
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_ConsomeAmount"), "100");
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_RemainingCount"), "5 / 10");

  GoodsManager& wallet = GoodsManager::instance();
  // Empties the wallet whatever it held, then leaves it one diamond short of the price.
  wallet.Goods_Decrease(Goods::Diamond, Goods(Goods::Diamond), true);
  wallet.Goods_Increase(Goods::Diamond, 99, true);
  game.Tap("guild/beGuild/pages/league/lobby/match");
  EXPECT_EQ(LastToast(), Localize("Artifact_8")) << "the match control is the gate";
  EXPECT_FALSE(league().isProgress);
  // Past the gate, a fight found with 99 diamonds takes place and counts for nothing.
  league()._Matching();
  game.WaitUntil([] { return modes().guildPVPMap && !LoadingManager::instance().on; }, 30, "the fight");
  // Neither the count nor the diamonds move: the payment failed, so the fight was not booked.
  EXPECT_EQ(league().matchingCount, 5);
  EXPECT_EQ(Goods(Goods::Diamond), 99);
  modes().guildPVPMap->Exit();
  GameSystem::instance().alertManager.OK();
  game.Tap("guildLeagueResult/leave");
  WaitForLobby();

  // The 99 become exactly 100. The match is now paid and counted, which takes the wallet to 0 and
  // the count from 5 to 6.
  wallet.Goods_Increase(Goods::Diamond, 1, true);
  StartFight();
  EXPECT_EQ(league().matchingCount, 6);
  EXPECT_EQ(Record().matches, 6);
  EXPECT_EQ(Goods(Goods::Diamond), 0);
  modes().guildPVPMap->Exit();
  GameSystem::instance().alertManager.OK();
  game.Tap("guildLeagueResult/leave");
  WaitForLobby();

  // At the daily limit nothing remains, and the locked sign takes the place of the match control.
  league().matchingCount = GuildPVPManager::kMatchesPerDay;
  league().Refresh();
  EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_RemainingCount"), "0 / 10");
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/league/lobby/match"));
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/league/lobby/locked"));
}

TEST_F(GuildLeague, GivingUpInTheCountdownStopsItAndLeavingLiftsTheTouchLock) {
  ScriptRival(rivalMember);
  OpenLobby();
  ChooseFighter();
  game.Tap("guild/beGuild/pages/league/lobby/match");
  // Waits just for the loading screen to go, not for the fighters to be released, so that the exit
  // is pressed while the countdown still runs.
  game.WaitUntil([] { return modes().guildPVPMap && !LoadingManager::instance().on; }, 30, "the fight");
  ASSERT_TRUE(modes().guildPVPMap);
  const std::int64_t tokens = Goods(Goods::GuildToken);
  game.Tap("arenaMatch/exit");
  EXPECT_TRUE(GameSystem::instance().alertManager.buttonAlert_on);
  GameSystem::instance().alertManager.OK();
  EXPECT_EQ(game.Text("guildLeagueResult/t_ClearTitle"), Localize("PVP_14"));
  EXPECT_EQ(game.Text("guildLeagueResult/t_ReaguePoint"), "0(<color=#35DB21>+5</color>)");
  EXPECT_EQ(Goods(Goods::GuildToken), tokens + 1);
  EXPECT_EQ(Record().defeats, 1);
  // A second result for the same fight is not taken.
  league().Result(true, false);
  EXPECT_EQ(Record().victories, 0);
  // The countdown never ends in a fight behind the result.
  game.Wait(4.5);
  ASSERT_TRUE(modes().guildPVPMap);
  EXPECT_FALSE(PVPManager::instance().countDownPanel().active());
  for (const auto& fighter : league().redTeamPlayers) EXPECT_TRUE(fighter->allStop);

  // A fighter that fell just before the way out had locked the screen.
  GameSystem::instance().touchLock.Show();
  WaitForLobby();
  EXPECT_FALSE(GameSystem::instance().touchLock.active());
  EXPECT_FALSE(league().isProgress);
}

TEST_F(GuildLeague, AResultLeavesAfterFiveSecondsAndTheAutomaticSwitchStartsTheNextFight) {
  ScriptRival(rivalMember);
  OpenLobby();
  ChooseFighter();
  game.Tap("guild/beGuild/pages/league/lobby/auto");
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/league/lobby/auto/mark"));
  EXPECT_TRUE(storage::Load(storage::kPreferences, "GuildPVPAuto", false));
  // Starts a match and gives it up at once, which leads to a result without waiting for the fight
  // to be decided.
  const auto giveUp = [&] {
    StartFight();
    game.Tap("arenaMatch/exit");
    game.Tap("confirm/ok");
  };

  giveUp();
  std::vector<std::string> shown;
  // Samples the line every tenth of a second for at most eight seconds, enough for a countdown of
  // five. The loop ends early when the fight is gone.
  for (int step = 0; step < 80 && modes().guildPVPMap; ++step) {
    const std::string line =
        game.Visible("guildLeagueResult/leave") ? game.Text("guildLeagueResult/t_AutoStartAlert") : "";
    // Keeps a line only when it differs from the last one kept, so ten or so equal samples a
    // second become one entry and the list shows the order of the numbers.
    if (!line.empty() && (shown.empty() || shown.back() != line)) shown.push_back(line);
    game.Wait(0.1);
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{Localize("PVP_16", 5), Localize("PVP_16", 4), Localize("PVP_16", 3),
                                      Localize("PVP_16", 2), Localize("PVP_16", 1), Localize("PVP_16", 0)}));
  game.WaitUntil([&] { return game.Visible("guildLeagueAuto/cancel"); }, 10, "the next fight's countdown");
  // The flag is set while the next search is still waiting and cleared when it begins, so it has
  // to be read before the wait for the next fight.
  EXPECT_TRUE(league().autoMatching);
  game.WaitUntil([] { return modes().guildPVPMap != nullptr; }, 10, "the next fight");
  EXPECT_FALSE(league().autoMatching) << "a search has begun";
  EXPECT_EQ(league().matchingCount, 2);

  // Cancelled, the countdown starts nothing.
  game.WaitUntil([] { return !LoadingManager::instance().on; }, 30, "the fight");
  game.Tap("arenaMatch/exit");
  game.Tap("confirm/ok");
  game.WaitUntil([&] { return game.Visible("guildLeagueAuto/cancel"); }, 15, "the next fight's countdown");
  game.Tap("guildLeagueAuto/cancel");
  game.Wait(6);
  EXPECT_FALSE(modes().guildPVPMap);
  EXPECT_FALSE(league().isProgress);
  // Still 2, the two fights given up above; a third search that found its fight would have raised
  // it.
  EXPECT_EQ(league().matchingCount, 2);
}

TEST_F(GuildLeague, EachSearchStartsFromAnEmptySnapshot) {
  ScriptRival(rivalMember);
  OpenLobby();
  ChooseFighter();
  // The first opponent's skill row gives it shortcuts.
  StartFight();
  const std::string first = league().currentEnemy.shortcutSkills;
  // Guards the test itself: if the first opponent had no shortcut, the check at the end would pass
  // even with an old snapshot. A digit in the text means that a skill is set.
  ASSERT_NE(first.find_first_of("0123456789"), std::string::npos) << first;
  game.Tap("arenaMatch/exit");
  GameSystem::instance().alertManager.OK();
  game.Tap("guildLeagueResult/leave");
  WaitForLobby();

  // The next one has no skill row: it fights without shortcuts, not with the last one's.
  game.network().On(backend::call::kRows).After(1).Answer(Rows({}));
  // The characters are read as usual, and the second rows query, for the skills, comes back empty.
  // That is no failure, so the fight takes place.
  StartFight();
  EXPECT_EQ(league().currentEnemy.shortcutSkills.find_first_of("0123456789"), std::string::npos)
      << league().currentEnemy.shortcutSkills;
}

TEST_F(GuildLeague, TheTierIsTheHighestWhoseThresholdThePointsReach) {
  // The tier is worked out from the ranking's text on screen, so the test writes there and redraws
  // the lobby.
  ui::Text& score = GuildPVPRankingManager::instance().t_Score;
  struct Case {
    const char* points;
    const char* tier;
  };
  // 499 and 500 stand on either side of the first threshold. The entries with a comma show that
  // the separators are dropped before comparing: 1,500 counts as 1500 and gives tier 2.
  for (const Case& c : std::initializer_list<Case>{{"0", "GuildPVP_Tier_0"},
                                                   {"499", "GuildPVP_Tier_0"},
                                                   {"500", "GuildPVP_Tier_1"},
                                                   {"1,500", "GuildPVP_Tier_2"},
                                                   {"123,456", "GuildPVP_Tier_5"}}) {
    score.text = c.points;
    league().Refresh();
    EXPECT_EQ(game.Text("guild/beGuild/pages/league/lobby/t_TierName"), Localize(c.tier)) << c.points;
  }
}

TEST_F(GuildLeague, AFightLeftUnfinishedIsSettledSilentlyAsOneLoss) {
  // Writes the mark that a match leaves in the save when the game ends before its result.
  storage::Save(AccountFile(), "guildPVPStatus", 1);
  const std::int64_t tokens = Goods(Goods::GuildToken);
  // The first argument says lost, the second asks for no window. The loss is booked as usual, with
  // one token and one defeat, but nothing is shown and no automatic leaving is started.
  league().Result(false, true);
  EXPECT_EQ(Status(), 0);
  EXPECT_EQ(Goods(Goods::GuildToken), tokens + 1);
  EXPECT_EQ(Record().defeats, 1);
  EXPECT_FALSE(game.Visible("guildLeagueResult/leave"));
  EXPECT_FALSE(league().autoLeave);
}

TEST_F(GuildLeague, TheLobbyDoesNotOpenInFullAutomaticQuestsNorInsideAMode) {
  QuestManager::instance().fullAutoQuest = true;
  league().Open();
  EXPECT_EQ(LastToast(), Localize("Boss_28"));
  EXPECT_FALSE(league().LobbyShown());
  QuestManager::instance().fullAutoQuest = false;
  // The quest switch was cleared just before, so the second notice can come only from being inside
  // a mode.
  MapManager::instance().isDungeon = true;
  league().Open();
  EXPECT_EQ(LastToast(), Localize("Boss_29"));
  EXPECT_FALSE(league().LobbyShown());
  // Nor through the guild window's tabs, which stay on the page they were on; inside a mode the war's is
  // refused too.
  GuildManager::instance().Open();
  game.Tap("guild/beGuild/tap/war");
  EXPECT_EQ(LastToast(), Localize("Boss_29"));
  EXPECT_FALSE(GuildWarManager::instance().IsOpen());
  MapManager::instance().isDungeon = false;
  QuestManager::instance().fullAutoQuest = true;
  game.Tap("guild/beGuild/tap/league");
  EXPECT_EQ(LastToast(), Localize("Boss_28"));
  EXPECT_FALSE(league().LobbyShown());
  // The refused tab leaves the window on the guild's own page and does not close it.
  EXPECT_TRUE(MyGuildManager::instance().IsOpen());
  QuestManager::instance().fullAutoQuest = false;
  // With both conditions lifted the same lobby opens, which shows that nothing else had kept it
  // shut.
  OpenLobby();
  EXPECT_TRUE(league().LobbyShown());
}

TEST_F(GuildLeague, WithoutTheSceneMatchControlTheButtonOnlyGivesItsNotice) {
  // Set before the lobby opens, which decides then which of the two controls it shows.
  league().matchControl = false;
  league().Open();
  game.WaitForReplies();
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/league/lobby/matching"));
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/league/lobby/match"));
  game.Tap("guild/beGuild/pages/league/lobby/matching");
  EXPECT_EQ(LastToast(), GuildPVPManager::kUnfinishedNotice);
  EXPECT_FALSE(league().isProgress);
  // No request went to the boards, so the tap gave its notice without beginning a search.
  EXPECT_EQ(game.network().Count(backend::call::kGuildsAround), 0);
}

TEST_F(GuildLeague, TheRecordAndTheFighterAreReadAtStartAndTheCountResetsAtFive) {
  const text::DateTime now = ServerTimeManager::instance().GetServerTimeNow();
  // Four victories and seven matches, dated to the start of the previous day. Days begin at five,
  // so the date comes from `GuildPVPDayStart` and not from midnight.
  const GuildPVPRecord yesterday{4, 2, 7, GuildPVPDayStart(now).AddDays(-1)};
  storage::Save(AccountFile(), "GuildPVPRecord", yesterday.ToText());
  storage::Save(storage::kPreferences, "Guild_PVP_CharacterSlot", 3);
  // The saved values have to be written before this, since the restarted game reads them while it
  // loads.
  game.Restart();
  game.EnterMainScene();
  game.Wait(2);
  EXPECT_FALSE(storage::KeyExists(storage::kPreferences, "Guild_PVP_CharacterSlot")) << "slot 3 is empty";
  EXPECT_EQ(league().victory_Season, 4);
  // Loading takes over the old count as it stands; it is the redraw below that notices the new day
  // and sets it to 0.
  EXPECT_EQ(league().matchingCount, 7);
  league().Refresh();
  EXPECT_EQ(league().matchingCount, 0) << "yesterday's matches come back";
  // The new day resets the matches alone. The season's victories stay, and the record is saved
  // with today's start so that the next redraw does not reset it again.
  EXPECT_EQ(Record().victories, 4);
  EXPECT_EQ(Record().dayStart, GuildPVPDayStart(now));
}

}  // namespace
}  // namespace game
