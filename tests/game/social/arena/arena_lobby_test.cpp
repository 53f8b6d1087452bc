/*
 * Plays the arena from its arithmetic to its rewards, with a local server answering the calls. A
 * test usually seeds other players, opens the lobby, chooses a fighter and presses the matching
 * button, and then waits for the match or for the fighters' release. PVPManager holds the day's
 * count, the points and the opponent, while the account's file holds the count, the season's
 * record and the claimed tiers, so several checks read both. Replies can be delayed, failed or
 * replaced, which shows that a broken search ends without a match, a payment or a lasting loading
 * screen.
 */
#include <fmt/format.h>

#include "game/characters/level/level_system.h"
#include "game/characters/looks/look.h"
#include "game/inventory/etc_item_slot.h"
#include "game/inventory/goods_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/social/arena/pvp_ability.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_manager.h"
#include "game/social/arena/pvp_map.h"
#include "game/social/arena/pvp_skill_operator.h"
#include "game/social/profile/other_player_manager.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/skills/skill_db.h"
#include "platform/backend/boards.h"
#include "platform/backend/client.h"
#include "platform/device/device.h"
#include "platform/storage/storage.h"
#include "platform/text/number.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/mode_test.h"

namespace game {
namespace {

// The sum of the levels is divided by five in whole numbers: 100 + 120 gives 44, 50 + 52 gives 20
// and not 20.4, and 1 + 3 gives 0.
TEST(ArenaRules, HealthMultipleIsAFifthOfBothLevels) {
  EXPECT_EQ(PVPHealthMultiple(100, 120), 44);
  EXPECT_EQ(PVPHealthMultiple(50, 52), 20);
  EXPECT_EQ(PVPHealthMultiple(1, 3), 0);
}

TEST(ArenaRules, ATimeOutIsWonByMoreHealthOrAtEqualHealthByHavingTakenAtLeastAsMuch) {
  struct Case {
    float red, blue;
    double redTaken, blueTaken;
    bool victory;
  };
  // Health is asked first: 0.51 against 0.5 wins although blue has taken 900, and 0.49 loses
  // although red has. Only at equal health do the sums taken decide, and there 0 against 0 is
  // enough to win.
  for (const Case& c : std::initializer_list<Case>{{1, 1, 0, 0, true},
                                                   {0.5f, 0.5f, 900, 400, true},
                                                   {0.5f, 0.5f, 400, 900, false},
                                                   {0.51f, 0.5f, 0, 900, true},
                                                   {0.49f, 0.5f, 900, 0, false}}) {
    EXPECT_EQ(PVPTimeOutVictory(c.red, c.blue, c.redTaken, c.blueTaken), c.victory)
        << c.red << " " << c.blue << " " << c.redTaken << " " << c.blueTaken;
  }
}

class ArenaLobby : public support::ModeTest {
 protected:
  static PVPManager& arena() { return PVPManager::instance(); }
  static std::int64_t Goods(Goods kind) { return GoodsManager::instance().GetGoods(kind); }
  static const std::string& AccountFile() { return DataManager::instance().familySaveFile; }
  // A missing key reads as 0 here. Where it matters that nothing was written, the tests ask
  // KeyExists instead.
  static int Stored(std::string_view key) { return storage::Load(AccountFile(), key, 0); }
  // This strengthens slot 0, the same slot that ChooseFighter takes. The other tests leave it out
  // where the outcome does not hang on a quick victory.
  static void MakeStrong() {
    auto& totals = DataManager::instance().characters.at(0).abilitys;
    totals[Code(Item_Ability_Type::공격력)] = 1'000'000'000;
    totals[Code(Item_Ability_Type::체력)] = 1'000'000'000;
  }
  // Without this there is nobody else to fight, and a search runs through its widening bands to
  // the end.
  void Seed() { game.server().Operate().SeedPopulation(); }
  void OpenLobby() {
    driver::OpenLobby(game, "arena");
    game.WaitForReplies();
  }
  void ChooseFighter() {
    game.Tap("arena/popup/fighter");
    game.Tap("arenaFighters/rows/0/toggle");
    game.Tap("arenaFighters/ok");
  }
  // The map alone is not enough: it can be there while the loading screen still covers it and
  // takes the taps.
  void WaitForMatch() {
    game.WaitUntil([] { return modes().pvpMap && !LoadingManager::instance().on; }, 30, "the match");
  }
  // Fighters stand with allStop set until the countdown is over. The place in the team can still
  // be empty at first, so it is tested before it is read.
  void WaitForRelease() {
    WaitForMatch();
    game.WaitUntil([] { return arena().redTeamPlayers.at(0) && !arena().redTeamPlayers.at(0)->allStop; }, 10,
                   "the fight");
  }
  // The clock only goes forward. From 03:30 to 05:00 it skips 300 - 210 = 90 minutes; a time
  // already past today is reached tomorrow, because a day is added before the remainder is taken.
  // Seconds are not evened out, so it lands within the wanted minute.
  void SkipToHour(int hour, int minute = 0) {
    const text::DateTime now = ServerTimeManager::instance().GetServerTimeNow();
    const int from = now.Hour() * 60 + now.Minute(), to = hour * 60 + minute;
    game.SkipClock(((to - from + 24 * 60) % (24 * 60)) * 60.0);
  }
  // This counts every read of rows, also those of characters and skills, so the tests compare it
  // with an earlier count.
  int LevelRequests() { return game.network().Count(backend::call::kRows); }
  // At least one read of rows must have been sent, as the last element of the list is taken.
  backend::Request LastLevelRequest() { return game.network().Sent(backend::call::kRows).back(); }
};

TEST_F(ArenaLobby, OpeningIsRefusedOffline_InFullAutoQuests_AtThreeAndFour_InAModeAndWithoutTheBoard) {
  device::Current().host.internetReachable = [] { return false; };
  driver::OpenLobby(game, "arena");
  EXPECT_EQ(LastToast(), Localize("Artifact_1"));
  EXPECT_FALSE(game.Visible("arena/popup/matching"));
  device::Current().host.internetReachable = [] { return true; };
  game.Back();

  game::QuestManager::instance().fullAutoQuest = true;
  driver::OpenLobby(game, "arena");
  EXPECT_EQ(LastToast(), Localize("PVP_0"));
  game::QuestManager::instance().fullAutoQuest = false;

  // The gate is level 50, so 49 is the highest level it refuses. The exchange keeps the real level
  // for putting back.
  const int level = std::exchange(LevelSystem::instance().level, 49);
  arena().Open();
  EXPECT_EQ(LastToast(), Localize("Boss_27", 50));
  EXPECT_FALSE(game.Visible("arena/popup/matching"));
  LevelSystem::instance().level = level;
  game::QuestManager::instance().fullAutoQuest = true;
  arena().Open();
  EXPECT_EQ(LastToast(), Localize("PVP_0")) << "the quest mode is asked before the gate";
  // Both reasons to refuse hold now, and the toast tells which of them is asked first.
  LevelSystem::instance().level = 49;
  arena().Open();
  EXPECT_EQ(LastToast(), Localize("PVP_0"));
  LevelSystem::instance().level = level;
  EXPECT_FALSE(game.Visible("arena/popup/matching"));
  game::QuestManager::instance().fullAutoQuest = false;
  game.Back();

  SkipToHour(3, 30);
  driver::OpenLobby(game, "arena");
  EXPECT_EQ(LastToast(), Localize("PVP_1"));
  EXPECT_FALSE(game.Visible("arena/popup/matching"));
  game.Back();
  // The closed hours are over at five; without this skip the refusals below would all be the one
  // for the hour.
  SkipToHour(5);

  MapManager::instance().isDungeon = true;
  arena().Open();
  EXPECT_EQ(LastToast(), Localize("Boss_29"));
  EXPECT_FALSE(game.Visible("arena/popup/matching"));
  MapManager::instance().isDungeon = false;

  // The board cannot be read: the lobby closes again. Only a missing entry opens it.
  game.network().On(backend::call::kOwnBoardEntry).Fail(500);
  arena().Open();
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Ranking_1"));
  EXPECT_FALSE(game.Visible("arena/popup/matching"));
  // The failing reply has to be withdrawn, or the last opening would be refused for the same
  // reason.
  game.network().Clear();

  OpenLobby();
  EXPECT_TRUE(game.Visible("arena/popup/matching"));
}

TEST_F(ArenaLobby, TheMatchButtonAsksForAFighterThenDiamondsAndLocksAfterTen) {
  OpenLobby();
  // Without a fighter the button does not search but opens the list to choose one.
  game.Tap("arena/popup/matching");
  EXPECT_EQ(LastToast(), Localize("PVP_5"));
  EXPECT_TRUE(game.Visible("arenaFighters/ok"));
  game.Tap("arenaFighters/rows/0/toggle");
  EXPECT_FALSE(game.Visible("arenaFighters/rows/1/toggle")) << "an empty slot cannot fight";
  game.Back();
  EXPECT_EQ(storage::Load(storage::kPreferences, "PVP_CharacterSlot", -1), 0) << "the back key confirms";

  // Setting the count changes no picture by itself; Refresh redraws the price, the button and the
  // lock from it.
  arena().matchingCount = PVPManager::kFreeMatches;
  // With a parenthesis Goods is the fixture's function that reads a holding, and before :: it is
  // still the enum. The call takes away all the diamonds held.
  GoodsManager::instance().Goods_Decrease(Goods::Diamond, Goods(Goods::Diamond), true);
  arena().Refresh();
  EXPECT_EQ(game.Text("arena/popup/t_ConsomeAmount"), "100");
  EXPECT_TRUE(game.Visible("arena/popup/priceRow"));
  game.Tap("arena/popup/matching");
  EXPECT_EQ(LastToast(), Localize("Artifact_8"));
  // The refusal has to come before the search is marked as begun, since nothing would end it
  // afterwards.
  EXPECT_FALSE(arena().isProgress);

  arena().matchingCount = PVPManager::kMatchesPerDay;
  arena().Refresh();
  EXPECT_FALSE(game.Visible("arena/popup/matching"));
  EXPECT_TRUE(game.Visible("arena/popup/locked"));
  EXPECT_FALSE(game.Visible("arena/popup/priceRow")) << "a day that is over has no price";
  game.Tap("arena/popup/locked");
  EXPECT_FALSE(arena().isProgress) << "the lock starts nothing";
  // The button is hidden by now, so its handler is called directly: it keeps the day's limit by
  // itself and does not rely on the lock being shown.
  arena().MatchingButton();
  EXPECT_EQ(LastToast(), Localize("PVP_4"));
}

// A row of the lobby's board opens that player, and the close button gives the field back.
TEST_F(ArenaLobby, ARowOfTheBoardOpensItsPlayerAndTheCloseButtonLeaves) {
  Seed();
  OpenLobby();
  // The name is read before the tap, so that the profile is compared with the row that was
  // pressed.
  const std::string family = game.Get<DungeonRankingItem>("arena/board/rankingList/0").nickname;
  game.Tap("arena/board/rankingList/0");
  game.WaitForReplies();
  EXPECT_TRUE(OtherPlayerManager::instance().on);
  EXPECT_EQ(game.Text("profile/t_Title"), Localize("Guild_27", family));
  game.Back();
  EXPECT_TRUE(game.Visible("arena/popup/matching"));
  game.Tap("arena/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("arena/popup/matching"));
  // An empty back stack shows that neither the profile nor the lobby has left an entry that would
  // swallow a later back key.
  EXPECT_EQ(BackStack::Count(), 0);
  EXPECT_TRUE(game.Reachable("hud/top/menu/open"));
}

TEST_F(ArenaLobby, TheArenaDayTurnsAtFiveAndNotAtMidnight) {
  SkipToHour(2, 30);
  OpenLobby();
  const text::DateTime today = ServerTimeManager::instance().GetServerTimeNow().Date();
  // At 02:30 the arena's day is still the one that began yesterday at five, so yesterday's date is
  // stored.
  EXPECT_EQ(storage::Load<text::DateTime>(AccountFile(), "MatchingInitTime"), today.AddDays(-1));
  arena().matchingCount = 7;
  // The count is set in memory and in the file, because the turn of the day must clear both.
  storage::Save(AccountFile(), "MatchingCount", 7);

  SkipToHour(4, 50);
  // Ten minutes before five a refresh must change nothing, although the calendar's day began hours
  // ago.
  arena().Refresh();
  EXPECT_EQ(arena().matchingCount, 7);
  SkipToHour(5);
  arena().Refresh();
  EXPECT_EQ(arena().matchingCount, 0);
  EXPECT_EQ(Stored("MatchingCount"), 0);
  // The line shows the matches that are left: ten a day less the 0 now used.
  EXPECT_EQ(game.Text("arena/popup/t_RemainingCount"), "10 / 10");
  EXPECT_EQ(storage::Load<text::DateTime>(AccountFile(), "MatchingInitTime"), today);
}

TEST_F(ArenaLobby, AStoredFighterThatIsGoneIsForgottenAtStart) {
  // No character stands in slot 3. The key is expected to be removed, not moved to another slot.
  storage::Save(storage::kPreferences, "PVP_CharacterSlot", 3);
  game.Restart();
  game.EnterMainScene();
  game.Wait(2);
  EXPECT_FALSE(storage::KeyExists(storage::kPreferences, "PVP_CharacterSlot"));
}

TEST_F(ArenaLobby, ABandWithoutTenRowsWidensTenTimesThenGivesUpAndCountsNothing) {
  // Nobody else plays: the band from 50 widens by 5 a reply.
  OpenLobby();
  ChooseFighter();
  // The count is taken after the lobby has opened, so the difference belongs to the search alone.
  const int before = LevelRequests();
  game.Tap("arena/popup/matching");
  game.WaitForReplies();
  EXPECT_EQ(LevelRequests() - before, 10);
  const json::Value band = LastLevelRequest().args["between"];
  // The tenth and last band still begins at 50 and reaches up to 100.
  EXPECT_EQ(band["low"].AsInt(), 50);
  EXPECT_EQ(band["high"].AsInt(), 100);
  EXPECT_EQ(LastToast(), Localize("PVP_6"));
  EXPECT_FALSE(arena().isProgress);
  EXPECT_FALSE(LoadingManager::instance().on);
  // A search that finds nobody must not use up one of the day's matches.
  EXPECT_EQ(arena().matchingCount, 0);
  EXPECT_FALSE(modes().pvpMap);

  // With more points the band starts higher.
  arena().reaguePoint = 1040;
  game.Tap("arena/popup/matching");
  game.WaitForReplies();
  // The first search sent ten requests from index "before" on, so the second one's first band
  // stands at before + 10. Later requests are already widened and would not show where the search
  // starts.
  const json::Value first = game.network().Sent(backend::call::kRows).at(before + 10).args["between"];
  EXPECT_EQ(first["low"].AsInt(), 76);
  EXPECT_EQ(first["high"].AsInt(), 83);
}

TEST_F(ArenaLobby, AnOpponentWhoseRowsCannotBeReadIsNoMatchAndTheNextSearchStartsAfresh) {
  Seed();
  OpenLobby();
  ChooseFighter();
  // The opponent's skills are read from their own table, so this breaks the search after somebody
  // has been chosen.
  const auto isSkill = [](const backend::Request& request) {
    return request.args["table"].AsText() == "Skill";
  };
  struct Case {
    int status;
    backend::Reply answer;
    const char* toast;
  };
  // A refusal, and a reply whose rows cannot be read.
  const backend::Reply garbled{200, json::Object({{"rows", json::Array({json::Value(3)})}})};
  for (const Case& c : {Case{500, {}, "PVP_7"}, Case{0, garbled, "PVP_7"}}) {
    server::Fault& fault = game.network().On(backend::call::kRows).When(isSkill);
    // A status of 0 stands for a case that does not fail: the call succeeds and carries the
    // prepared reply, whose one row is a bare number instead of an object.
    c.status ? fault.Fail(c.status) : fault.Answer(c.answer);
    game.Tap("arena/popup/matching");
    game.WaitForReplies();
    EXPECT_EQ(LastToast(), Localize(c.toast));
    // Both flags have to fall after every failure; the next round's tap would otherwise find a
    // search still under way.
    EXPECT_FALSE(arena().isProgress);
    EXPECT_FALSE(LoadingManager::instance().on);
    EXPECT_EQ(arena().matchingCount, 0);
    EXPECT_FALSE(modes().pvpMap);
  }

  // An opponent without a "Skill" row has no skills, whatever the one before had.
  arena().currentEnemy.shortcutSkills = "1/2/3";
  game.network()
      .On(backend::call::kRows)
      .When(isSkill)
      .Answer({200, json::Object({{"rows", json::Array()}})});
  game.Tap("arena/popup/matching");
  WaitForMatch();
  // An empty shortcut is written as X and the places are parted by slashes. Finding no other
  // character means that no skill is set.
  EXPECT_EQ(arena().currentEnemy.shortcutSkills.find_first_not_of("X/"), std::string::npos)
      << arena().currentEnemy.shortcutSkills;
  // The two broken searches counted nothing, so the match that did begin is the first of the day.
  EXPECT_EQ(arena().matchingCount, 1);
}

TEST_F(ArenaLobby, APaidMatchWhoseDiamondsGoDuringTheSearchIsFoughtUnpaidAndUncounted) {
  Seed();
  OpenLobby();
  ChooseFighter();
  // With the free matches used up, the next one has its price.
  arena().matchingCount = PVPManager::kFreeMatches;
  GoodsManager& wallet = GoodsManager::instance();
  // Exactly the price is left, so the button lets the search begin, and losing a single diamond
  // later makes the payment impossible.
  wallet.Goods_Decrease(Goods::Diamond, Goods(Goods::Diamond) - PVPManager::kMatchPrice, true);
  game.Tap("arena/popup/matching");
  ASSERT_TRUE(arena().isProgress);
  // The replies are still outstanding at this point, so the diamond goes between the check at the
  // button and the payment at the start of the match.
  wallet.Goods_Decrease(Goods::Diamond, 1, true);
  WaitForMatch();
  // The payment takes everything or nothing: what is left is one less than the price, and no part
  // of it has been taken.
  EXPECT_EQ(Goods(Goods::Diamond), PVPManager::kMatchPrice - 1);
  EXPECT_EQ(arena().matchingCount, PVPManager::kFreeMatches);
  // The count was raised only in memory by this test, so a key in the file could come from nothing
  // but the match.
  EXPECT_FALSE(storage::KeyExists(AccountFile(), "MatchingCount"));
}

TEST_F(ArenaLobby, FromTheFourthTierTheOpponentIsTheStrongestOfABoardNeighbour) {
  Seed();
  MakeStrong();
  OpenLobby();
  ChooseFighter();
  arena().reaguePoint = 1250;
  // The player's own entry must be on the board before its neighbours can be asked for, hence the
  // wait for the replies.
  DataManager::instance().DungeonRankingUpdate(static_cast<int>(DungeonRankingType::PVP), false);
  game.WaitForReplies();
  const int levelReads = game.network().Count(backend::call::kRows);
  game.Tap("arena/popup/matching");
  WaitForMatch();
  EXPECT_EQ(game.network().Count(backend::call::kRows) - levelReads, 2)
      << "its characters and skills, no band";
  const auto around = game.network().Sent(backend::call::kOwnBoardEntry);
  ASSERT_FALSE(around.empty());
  // The request asks for five places around the player's own entry.
  EXPECT_EQ(around.back().args["around"].AsInt(), 5);
  const PVPCharacter& rival = arena().currentEnemy;
  EXPECT_NE(rival.familyName, DataManager::instance().familyName);
  // Its account's strongest character.
  const backend::Reply rows =
      backend::Client::instance().Call(backend::GetRowsOf("Character", rival.ownerIndate, 10));
  // Up to ten of the account's characters are read from the server again, and none may have more
  // combat power than the chosen one.
  for (const backend::Cell& row : rows.Rows()) EXPECT_LE(row["CombatPower"].AsLong(), rival.combatpower);
}

TEST_F(ArenaLobby, LeavingDuringTheCountdownLosesAndTheFightersNeverMove) {
  Seed();
  OpenLobby();
  ChooseFighter();
  game.Tap("arena/popup/matching");
  WaitForMatch();
  game.WaitUntil([&] { return game.Visible("arenaMatch/countDown/t_CountDown"); }, 5, "the countdown");
  ASSERT_TRUE(GameSystem::instance().pvpCanvas.enabled);
  // Thought better of, the question leaves the match as it was.
  game.Tap("arenaMatch/exit");
  // Cancelling writes no defeat and ends nothing; only the confirmed question below does.
  game.Tap("confirm/cancel");
  EXPECT_FALSE(modes().pvpMap->end);
  EXPECT_FALSE(game.Visible("arenaResult/leave"));
  EXPECT_EQ(Stored("Defeat_Season"), 0);
  game.Tap("arenaMatch/exit");
  EXPECT_EQ(game.Text("confirm/t_ButtonContent"), Localize("PVP_11"));
  // The holding is taken before the confirmation, because the loser's 30 arena points are paid as
  // soon as the result appears.
  const std::int64_t arenaPoints = Goods(Goods::ArenaPoint);
  game.Tap("confirm/ok");
  EXPECT_TRUE(game.Visible("arenaResult/leave"));
  EXPECT_EQ(game.Text("arenaResult/t_ClearTitle"), Localize("PVP_14"));
  // The points before the change, the new record, and the arena points held after the payment.
  EXPECT_EQ(game.Text("arenaResult/t_ReaguePoint"), "1,000(<color=#D72A2A>-10</color>)");
  EXPECT_EQ(game.Text("arenaResult/t_SeasonRecord"), Localize("PVP_13", 0, 1));
  EXPECT_EQ(Goods(Goods::ArenaPoint), arenaPoints + 30);
  EXPECT_EQ(game.Text("arenaResult/t_ArenaPoint"),
            GameSystem::Comma_Set(static_cast<double>(arenaPoints + 30)));
  EXPECT_FALSE(game.Visible("arenaMatch/countDown/t_CountDown")) << "the countdown stops with the result";
  // The result covers the exit; the framework's exit does nothing after it.
  EXPECT_FALSE(game.Reachable("arenaMatch/exit"));
  // With the result showing, the common way out of a mode must not put its own question over it.
  modes().DungeonExit();
  EXPECT_FALSE(GameSystem::instance().alertManager.buttonAlert_on);
  // This stays short of the five seconds after which the result leaves, so both teams are still
  // there to be looked at.
  game.Wait(3.8);
  EXPECT_TRUE(arena().redTeamPlayers.at(0)->allStop && arena().blueTeamPlayers.at(0)->allStop);
  EXPECT_EQ(game.Text("pvpHud/t_Time"), "100") << "the clock never starts";

  // The result leaves by itself five seconds after it.
  game.WaitUntil([] { return !modes().pvpMap; }, 3, "the way back");
  EXPECT_EQ(Stored("Defeat_Season"), 1);
  // The season starts at 1,000 points and the defeat takes 10.
  EXPECT_EQ(arena().reaguePoint, 990);
  EXPECT_FALSE(GameSystem::instance().touchLock.active());
}

// Found on a bad line: the power-save screen came on during a slow search, the match began and ended behind
// it, and waking put back the screens of the fight.
TEST_F(ArenaLobby, ThePowerSaveScreenWaitsWhileASearchIsUnderWay) {
  Seed();
  OpenLobby();
  ChooseFighter();
  // The saver would come on after 5 seconds, the reply takes 20, and the check falls at 15. By
  // then the saver's time has passed three times while the search is still waiting.
  constexpr float kSaverSeconds = 5;
  SaveModeManager::instance().TimeSet(kSaverSeconds);
  game.network().On(backend::call::kRows).Delay(4 * kSaverSeconds);
  game.Tap("arena/popup/matching");
  game.Wait(3 * kSaverSeconds);
  EXPECT_TRUE(arena().isProgress);
  EXPECT_FALSE(SaveModeManager::instance().on);
  WaitForMatch();
}

TEST_F(ArenaLobby, TheAutomaticNextMatchCountsDownFromTheLobbyAndRefusesAsTheButtonDoes) {
  Seed();
  OpenLobby();
  ChooseFighter();
  game.Tap("arena/popup/auto");
  EXPECT_TRUE(game.Visible("arena/popup/auto/mark"));
  EXPECT_TRUE(storage::Load(storage::kPreferences, "PVPAuto", false));
  // Each match is given up at once; its result leaves after five seconds.
  const auto giveUp = [&] {
    WaitForMatch();
    game.Tap("arenaMatch/exit");
    game.Tap("confirm/ok");
    game.WaitUntil([] { return !modes().pvpMap; }, 8, "the way back");
    game.WaitUntil([&] { return game.Visible("arenaAuto/cancel"); }, 5, "the next match's countdown");
  };

  game.Tap("arena/popup/matching");
  giveUp();
  // The flag goes up with the countdown and comes down when a search begins; cancelling leaves it
  // as it is.
  EXPECT_TRUE(arena().autoMatching);
  std::vector<std::string> shown;
  // A look every tenth of a second, for at most ten seconds, notes a line only when it differs
  // from the last, so each number appears once however long it stands.
  for (int step = 0; step < 100 && !modes().pvpMap; ++step) {
    const std::string line = game.Visible("arenaAuto/cancel") ? game.Text("arenaAuto/t_AutoSlider") : "";
    if (!line.empty() && (shown.empty() || shown.back() != line)) shown.push_back(line);
    game.Wait(0.1);
  }
  // Half way through, 5 x 0.5 is cut to 2 and the line shows 3. The 0 appears only when the
  // progress is full.
  EXPECT_EQ(shown,
            (std::vector<std::string>{Localize("PVP_9", 5), Localize("PVP_9", 4), Localize("PVP_9", 3),
                                      Localize("PVP_9", 2), Localize("PVP_9", 1), Localize("PVP_9", 0)}))
      << "5 - trunc(5 x progress), up to the last step";
  game.WaitUntil([] { return modes().pvpMap != nullptr; }, 10, "the next match");
  EXPECT_FALSE(arena().autoMatching) << "a search has begun";
  // A match given up counts like any other, so two are used by now.
  EXPECT_EQ(arena().matchingCount, 2);

  // Cancelled, it stays where it is; the flag stays up until the next search.
  giveUp();
  game.Tap("arenaAuto/cancel");
  // The wait is longer than the countdown, so one that was merely hidden would have started its
  // match by now.
  game.Wait(6);
  EXPECT_FALSE(modes().pvpMap);
  EXPECT_FALSE(arena().isProgress);
  EXPECT_TRUE(arena().autoMatching);
  EXPECT_EQ(arena().matchingCount, 2);

  // Once the day's matches are used, the countdown ends in the button's refusal.
  arena().matchingCount = PVPManager::kMatchesPerDay;
  arena().Refresh();
  // The countdown starts even with no matches left; the limit is asked only when it ends and acts
  // as the button would.
  arena().AutoMatching();
  game.Wait(5.5);
  EXPECT_EQ(LastToast(), Localize("PVP_4"));
  EXPECT_FALSE(arena().isProgress);

  // The back key stops the countdown; a closed lobby starts none.
  arena().matchingCount = 3;
  arena().AutoMatching();
  // The first back key belongs to the countdown and leaves the lobby open; the second closes the
  // lobby.
  game.Back();
  game.Wait(1);
  EXPECT_FALSE(game.Visible("arenaAuto/cancel"));
  game.Back();
  game.Wait(1);
  EXPECT_FALSE(game.Visible("arena/popup/matching"));
  arena().AutoMatching();
  game.Wait(1);
  EXPECT_FALSE(game.Visible("arenaAuto/cancel"));
  // This outlasts a full countdown, so one running unseen behind the closed lobby would show
  // itself as a search.
  game.Wait(6);
  EXPECT_FALSE(arena().isProgress);
}

TEST_F(ArenaLobby, ADeathDuringTheLeaveQuestionClosesItAndCountsOnce) {
  Seed();
  // The raised totals let the fighter win by itself while the question is still open.
  MakeStrong();
  OpenLobby();
  ChooseFighter();
  game.Tap("arena/popup/matching");
  WaitForRelease();
  game.Tap("arenaMatch/exit");
  EXPECT_TRUE(game.Visible("confirm/ok"));
  game.WaitUntil([&] { return game.Visible("arenaResult/leave"); }, 30, "the opponent's fall");
  // Were the question to stay, its confirmation could write a defeat after the victory has already
  // been counted.
  EXPECT_FALSE(GameSystem::instance().alertManager.buttonAlert_on);
  EXPECT_EQ(Stored("Victory_Season"), 1);
  EXPECT_EQ(Stored("Defeat_Season"), 0);
  // A victory adds 20 to the season's first 1,000 points.
  EXPECT_EQ(arena().reaguePoint, 1020);
  game.WaitForReplies();
  const auto logged = game.server().Operate().PlayLog({.title = "PVP 종료"});
  ASSERT_EQ(logged.size(), 1u);
  const PVPCharacter& rival = arena().currentEnemy;
  EXPECT_EQ(logged[0].values["적 정보"].AsText(), rival.familyName + " " + rival.name);
  EXPECT_EQ(logged[0].values["결과"].AsText(), "승리");
  // The log carries the points after the change, not those the match began with.
  EXPECT_EQ(logged[0].values["점수"].AsInt(), 1020);

  // The back key leaves at once, without waiting for the countdown.
  ASSERT_TRUE(game.Visible("arenaResult/leave"));
  game.Back();
  // One second is well below the five after which the result leaves by itself, so it is the back
  // key that ends it. The pending leave has to be dropped with it.
  game.WaitUntil([] { return !modes().pvpMap; }, 1, "the way back");
  EXPECT_FALSE(arena().autoLeave);
  EXPECT_FALSE(arena().isProgress);
}

TEST_F(ArenaLobby, AMatchInWhichNobodyIsHurtIsWonAtTheTimeOut) {
  Seed();
  OpenLobby();
  ChooseFighter();
  game.Tap("arena/popup/matching");
  WaitForRelease();
  // Both are stopped again after their release, so the clock runs but neither can hurt the other.
  for (const PVPTeamList* team : {&arena().redTeamPlayers, &arena().blueTeamPlayers})
    team->at(0)->allStop = true;
  game.Wait(50);
  EXPECT_EQ(game.Text("pvpHud/t_Time"), "50");
  EXPECT_FALSE(game.Visible("arenaResult/leave"));
  // The clock starts at 100 and stands at 50 here; 52 seconds leave a little room beyond the end.
  game.WaitUntil([&] { return game.Visible("arenaResult/leave"); }, 52, "the time-out");
  EXPECT_EQ(game.Text("pvpHud/t_Time"), "0");
  // Both have full health and have taken nothing, the case in which the rule decides for the
  // player.
  EXPECT_EQ(game.Text("arenaResult/t_ClearTitle"), Localize("PVP_12")) << "0 taken against 0";
}

TEST_F(ArenaLobby, ANewSeasonStartsTheRecordAgainButKeepsClaimedTiers) {
  // No match is fought in this test, so these numbers exist in the file alone, and the zeros below
  // come from the new season's reset.
  storage::Save(AccountFile(), "Victory_Season", 4);
  storage::Save(AccountFile(), "Defeat_Season", 2);
  storage::Save(AccountFile(), "TierRewardCount", 2);
  game.Restart();
  game.EnterMainScene();
  game.Wait(2);
  while (BackStack::Count() > 0) game.Back();
  OpenLobby();
  EXPECT_EQ(game.Text("arena/popup/t_Points"), "1,000");
  EXPECT_EQ(game.Text("arena/popup/t_SeasonRecord"), Localize("PVP_13", 0, 0));
  EXPECT_EQ(Stored("Victory_Season"), 0);
  EXPECT_EQ(Stored("Defeat_Season"), 0);
  // The claimed tiers outlive the season; starting them again would pay the same rewards a second
  // time.
  EXPECT_EQ(arena().tierRewardCount, 2);
  EXPECT_EQ(Stored("TierRewardCount"), 2);
}

// A row of the arena's board names the score and shows the tier of its points, by icon and by name; the
// other boards' rows show no tier.
TEST_F(ArenaLobby, TheBoardsRowsShowTheTierOfTheirPoints) {
  Seed();
  OpenLobby();
  DungeonRankingItem& row = game.Get<DungeonRankingItem>("arena/board/rankingList/0");
  // The first page is asked from the server directly, so the row is compared with the entry itself
  // and not with what the lobby made of it.
  const backend::Reply top = backend::Client::instance().Call(backend::GetBoardPage(
      DungeonRankingManager::instance().rankingUUID.at(static_cast<int>(DungeonRankingType::PVP)), 1));
  const backend::BoardEntry first = backend::BoardEntries(top).at(0);
  const int points = text::ParseInt(first.score);
  EXPECT_EQ(game.Text("arena/board/rankingList/0/t_Type"), Localize("GuildWar_46"));
  EXPECT_EQ(game.Text("arena/board/rankingList/0/t_score"), GameSystem::Comma_Set(points));
  EXPECT_TRUE(game.Visible("arena/board/rankingList/0/t_Tier"));
  EXPECT_EQ(row.t_Tier.text, arena().GetTierName(points));
  EXPECT_TRUE(game.Visible("arena/board/rankingList/0/tierIcon"));
  EXPECT_EQ(row.tierIcon.picture, arena().TierIcon(arena().GetTier(points)));

  // The same entry on the Sky Tower's board.
  row.Set(DungeonRankingType::천공의탑, first);
  EXPECT_EQ(row.t_Type.text, Localize("LimitTower_11"));
  EXPECT_FALSE(game.Visible("arena/board/rankingList/0/t_Tier"));
  EXPECT_FALSE(game.Visible("arena/board/rankingList/0/tierIcon"));
}

TEST_F(ArenaLobby, OnlyTheNextTierInOrderCanBeClaimed) {
  OpenLobby();
  // Exactly the points of the third tier are set, so three rewards wait and the fourth is out of
  // reach.
  arena().reaguePoint = arena().TierThreshold(3);
  arena().RewardRefresh();
  EXPECT_TRUE(game.Get("mainMenu/entries/arena/alert").active())
      << "the menu's entry shows the waiting claim";
  EXPECT_TRUE(game.Get("arena/popup/rewards/alert").active());
  game.Tap("arena/popup/rewards");
  // Rows count from 0 and tiers from 1: the first row claims tier 1. The second is reached as well
  // but has to wait for it.
  EXPECT_TRUE(game.Visible("arenaRewards/rows/0/claim"));
  EXPECT_FALSE(game.Visible("arenaRewards/rows/1/claim"));
  EXPECT_TRUE(game.Visible("arenaRewards/rows/1/notyet"));
  // A reward's tile shows the item it pays.
  const std::string tile = "arenaRewards/rows/1/items/0";
  const int item = game.Get<EtcItemSlot>(tile).item_code;
  game.Tap(tile);
  ASSERT_TRUE(game.Visible("miscOverlay"));
  EXPECT_EQ(game.Text("miscOverlay/card/t_ItemName"), EtcItemDB::instance().etcItems_info.at(item).name);
  game.Tap("miscOverlay/close");
  game.Wait(0.5);
  // The row offers no button for this, so the claim is called directly and must keep the order by
  // itself.
  arena().Reward(2);
  EXPECT_EQ(arena().tierRewardCount, 0) << "not before tier 1";
  game.Tap("arenaRewards/rows/0/claim");
  EXPECT_EQ(LastToast(), Localize("PVP_17"));
  EXPECT_TRUE(game.Visible("arenaRewards/rows/1/claim"));
  game.Tap("arenaRewards/rows/1/claim");
  game.Tap("arenaRewards/rows/2/claim");
  // The count doubles as the place in the order: after three claims the next one possible is tier
  // 4, whose row shows no button yet.
  EXPECT_EQ(arena().tierRewardCount, 3);
  EXPECT_EQ(Stored("TierRewardCount"), 3);
  EXPECT_FALSE(game.Visible("arenaRewards/rows/3/claim"));
  game.WaitForReplies();
  const auto logged = game.server().Operate().PlayLog({.title = "PVP 티어 달성 보상 지급"});
  ASSERT_EQ(logged.size(), 3u);
  // The entries stand in the order of the claims, so entry 0 names tier 1. Each names the tier
  // just claimed, although the points are those of the third all along.
  for (int tier = 1; tier <= 3; ++tier)
    EXPECT_EQ(logged[tier - 1].values["현재 티어"].AsText(),
              arena().GetTierName(arena().TierThreshold(tier)));
  EXPECT_FALSE(game.Get("arena/popup/rewards/alert").active());
  EXPECT_FALSE(game.Get("mainMenu/entries/arena/alert").active());
}

// The red fighter is the chosen slot's character, not the one on the field: its class, name, level, totals,
// shortcuts and skill levels come from that slot's summary and files.
TEST_F(ArenaLobby, TheRedFighterIsTheChosenSlotsCharacterWithItsOwnSkills) {
  Seed();
  constexpr int kSlot = 1, kLevel = 55, kSkillLevel = 7;
  DataManager& data = DataManager::instance();
  // The summary is changed before the lobby opens, so that the list of fighters and the match find
  // the same values.
  DataManager::Character_Info& second = data.characters.at(kSlot);
  second.name = "둘째";
  second.level = kLevel;
  second._class = Code(PlayerClass::마법사);
  second.combatpower = 123456;
  second.abilitys[Code(Item_Ability_Type::체력)] = 5000;
  const std::vector<Skill>& table = SkillTable::Of(PlayerClass::마법사).skill_info;
  // The search keeps the last row that has a save key, since only such a skill can have its level
  // stored. Row 0 is passed over, and -1 would mean that the class has none.
  int row = -1;
  for (int id = 1; id < std::ssize(table); ++id)
    if (!table[id].saveKey.empty()) row = id;
  ASSERT_GT(row, 0);
  const std::string skills = data.SlotPath(kSlot, SlotFile::Skill);
  // The first shortcut is left empty and the second holds the found row, which shows that the
  // places are kept and not closed up.
  storage::Save(skills, "SkillShortcuts", fmt::format("X/{}", row));
  storage::Save(skills, table[row].saveKey, kSkillLevel);

  OpenLobby();
  game.Tap("arena/popup/fighter");
  game.Tap(fmt::format("arenaFighters/rows/{}/toggle", kSlot));
  game.Tap("arenaFighters/ok");
  EXPECT_EQ(arena().characterSlot, kSlot);
  // A guild league fight named its guilds on the screen that the arena shares; an arena match names none.
  for (const char* name : {"guildLeagueNames/t_RedGuildName", "guildLeagueNames/t_BlueGuildName"})
    game.Get(name).Show();
  game.Tap("arena/popup/matching");
  WaitForMatch();
  for (const char* name : {"guildLeagueNames/t_RedGuildName", "guildLeagueNames/t_BlueGuildName"})
    EXPECT_FALSE(game.Get(name).active()) << name;

  const PVPController& red = *arena().redTeamPlayers.at(0);
  EXPECT_EQ(red.playerClass, PlayerClass::마법사);
  EXPECT_EQ(game.Text("pvpHud/red/t_Nickname"), data.familyName + " 둘째");
  // The level is the chosen slot's 55. Against an opponent of level 50 the multiple would be 105 /
  // 5 = 21.
  EXPECT_EQ(red.ability.healthMultiple, PVPHealthMultiple(kLevel, arena().currentEnemy.level));
  const PVPSkillOperator& own = red.skillOperator;
  // An empty shortcut is still an object, with level 0, and not a null pointer.
  EXPECT_EQ(own.shortcutSkills.at(0)->level, 0) << "an empty slot stays empty";
  EXPECT_EQ(own.shortcutSkills.at(1)->info.id, table[row].id);
  EXPECT_EQ(own.shortcutSkills.at(1)->level, kSkillLevel);
  // The passive skills are indexed by the table's row, so the stored level is found there too.
  EXPECT_EQ(own.passiveSkills.at(row).level, kSkillLevel);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The level band's rows are other accounts' own writing: a row that does not read is passed over, and a band
// of nothing but the player's own rows or rows that do not read ends the search with its notice.
TEST_F(ArenaLobby, GarbledRowsOfTheBandArePassedOverAndASearchWithoutAnyoneToFightSaysWhy) {
  OpenLobby();
  ChooseFighter();
  const std::string& own = DataManager::instance().familyName;
  // The plain values are put into the form in which the server writes its cells, so a row fails
  // for its content and not for its wrapping.
  const auto typed = [](const json::Value& plain) { return backend::Cell::WriteRow(plain); };
  // Names or classes of the wrong type, missing, empty or out of range: 4 and -1 lie just beside
  // the classes, and 1e12 does not fit an int. There are ten rows, enough that the band is not
  // widened before they are read.
  const std::vector<json::Value> garbled{
      typed(json::Object({{"FamilyName", "Other"}, {"Nickname", json::Array()}, {"Class", 0}})),
      typed(json::Object({{"FamilyName", "Other"}, {"Nickname", "A"}, {"Class", json::Object()}})),
      typed(json::Object({{"FamilyName", "Other"}, {"Nickname", "A"}, {"Class", 1e12}})),
      typed(json::Object({{"FamilyName", "Other"}, {"Class", 0}})),
      typed(json::Object({{"FamilyName", "Other"}, {"Nickname", ""}, {"Class", 0}})),
      typed(json::Object({{"FamilyName", "Other"}, {"Nickname", "A"}})),
      typed(json::Object({{"FamilyName", "Other"}, {"Nickname", "A"}, {"Class", 4}})),
      typed(json::Object({{"FamilyName", "Other"}, {"Nickname", "A"}, {"Class", -1}})),
      typed(json::Object({{"FamilyName", "Other"}, {"Nickname", "A"}, {"Class", "warrior"}})),
      typed(json::Object({{"FamilyName", 7}, {"Nickname", 7}, {"Class", 1}})),
  };
  // The names, the class and the level can be used. The looks, the equipment and the costume
  // cannot, and must not cost the row its place as an opponent.
  const json::Value sound = typed(json::Object({{"FamilyName", "Other"},
                                                {"Nickname", "<size=90>Rival"},
                                                {"Class", 2},
                                                {"Level", 52},
                                                {"HairColor", "9/9/9"},
                                                {"HairCode", 100000},
                                                {"EquipItemData", "99999,1,0/garbage"},
                                                {"EquipCostume", -7},
                                                {"owner_inDate", "2020-01-01T00:00:00.000Z"}}));
  // The rows are taken by value because they are moved into the reply, while the caller's lists
  // are needed again.
  const auto band = [&](std::vector<json::Value> rows) {
    json::Value list = json::Array();
    for (json::Value& row : rows) list.Append(std::move(row));
    return backend::Reply{200, json::Object({{"rows", std::move(list)}})};
  };
  // Only the search by level sends "between", so the later reads of the opponent's rows get their
  // ordinary replies.
  const auto isBand = [](const backend::Request& request) { return request.args.Has("between"); };

  struct Case {
    const char* what;
    std::vector<json::Value> rows;
    const char* toast;
  };
  // Ten rows fill a band, so the search stops widening and only then finds that all of them are
  // the player's own.
  std::vector<json::Value> ownRows(
      10, typed(json::Object({{"FamilyName", own}, {"Nickname", "Me"}, {"Class", 0}})));
  for (const Case& c :
       {Case{"only the player's own rows", ownRows, "PVP_6"}, Case{"no row reads", garbled, "PVP_8"}}) {
    // The answer of the case before is withdrawn first, so that it cannot stand in for this one's.
    game.network().Clear();
    game.network().On(backend::call::kRows).When(isBand).Answer(band(c.rows));
    game.Tap("arena/popup/matching");
    game.WaitForReplies();
    EXPECT_EQ(LastToast(), Localize(c.toast)) << c.what;
    EXPECT_FALSE(arena().isProgress) << c.what;
    EXPECT_FALSE(LoadingManager::instance().on) << c.what;
    EXPECT_FALSE(modes().pvpMap) << c.what;
    EXPECT_EQ(arena().matchingCount, 0) << c.what;
  }

  // From the fourth tier, a board on which the player stands alone has nobody to choose either.
  game.network().Clear();
  // These points lead to the search among neighbours on the board. The former ones are put back
  // below, because the last part needs the band again.
  const int points = std::exchange(arena().reaguePoint, 1250);
  DataManager::instance().DungeonRankingUpdate(static_cast<int>(DungeonRankingType::PVP), false);
  game.WaitForReplies();
  const std::size_t asked = game.network().Sent(backend::call::kOwnBoardEntry).size();
  game.Tap("arena/popup/matching");
  game.WaitForReplies();
  // One more question to the board and no widening: with nobody around the player the search is
  // over.
  EXPECT_EQ(game.network().Sent(backend::call::kOwnBoardEntry).size(), asked + 1);
  EXPECT_EQ(LastToast(), Localize("PVP_6"));
  EXPECT_FALSE(arena().isProgress);
  EXPECT_FALSE(LoadingManager::instance().on);
  EXPECT_FALSE(modes().pvpMap);
  arena().reaguePoint = points;

  // Among nine rows that do not read, the one that does is the opponent, with the defaults for what it gets
  // wrong.
  std::vector<json::Value> mixed(garbled.begin(), garbled.end() - 1);
  // Nine garbled rows and this one make ten again, so the first band is already full.
  mixed.push_back(sound);
  game.network().On(backend::call::kRows).When(isBand).Answer(band(mixed));
  game.Tap("arena/popup/matching");
  WaitForMatch();
  const PVPCharacter& rival = arena().currentEnemy;
  EXPECT_EQ(rival.name, "<size=90>Rival");
  const ui::Text& shown = game.Get<ui::Text>("pvpHud/blue/t_Nickname");
  // The name is shown letter for letter, its tag included, because the text has markup switched
  // off.
  EXPECT_EQ(shown.text, "Other <size=90>Rival");
  EXPECT_FALSE(shown.markup) << "another player's name is never markup";
  EXPECT_EQ(rival._class, 2);
  // Each value that fails falls back by itself: the hair to its first colour and code, the
  // equipment to nothing and the costume to none.
  EXPECT_EQ(rival.hairColor, "0/0/0");
  EXPECT_EQ(rival.hairCode, 0);
  EXPECT_EQ(rival.s_items, "");
  EXPECT_EQ(rival.costumeCode, Look::kNoCostume);
  // Nobody was seeded, so the skill table has no row for this owner and the shortcuts stay empty.
  EXPECT_EQ(rival.shortcutSkills.find_first_not_of("X/"), std::string::npos) << rival.shortcutSkills;
  EXPECT_EQ(arena().matchingCount, 1);
}

}  // namespace
}  // namespace game
