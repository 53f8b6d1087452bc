/*
 * Plays one long stretch of arena matches against the local server: a victory, a tier reward, a
 * paid match and a match cut off by a crash. Each step builds on the goods, scores and counts left
 * by the one before, so their order matters. Results are read from the screen, from the family
 * save file and from the board on the server. The stored pvpStatus is 1 during a match and 0 once
 * it is settled, so a crash leaves a 1 behind for the next lobby.
 */
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/social/arena/pvp_manager.h"
#include "game/social/arena/pvp_map.h"
#include "platform/backend/boards.h"
#include "platform/backend/client.h"
#include "platform/storage/storage.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/mode_test.h"

namespace game {
namespace {

class Arena : public support::ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    // The search needs opponents, so the server is filled before a lobby opens.
    game.server().Operate().SeedPopulation();
  }

  static PVPManager& arena() { return PVPManager::instance(); }
  static std::int64_t Goods(Goods kind) { return GoodsManager::instance().GetGoods(kind); }
  static int Stored(std::string_view key) {
    // A missing key reads as 0, so a check for 0 also passes when the value was never written.
    return storage::Load(DataManager::instance().familySaveFile, key, 0);
  }
  static std::string BoardScore() {
    // Asks the server itself, so a test waits for pending replies first, or it may read the score
    // from before the match.
    const backend::Reply reply = backend::Client::instance().Call(backend::GetOwnBoardEntry("arena"));
    return reply.IsSuccess() ? backend::BoardEntries(reply).at(0).score : "none";
  }
  // The character fights far above anything seeded, so that its match is won.
  static void MakeStrong() {
    auto& totals = DataManager::instance().characters.at(0).abilitys;
    totals[Code(Item_Ability_Type::공격력)] = 1'000'000'000;
    totals[Code(Item_Ability_Type::체력)] = 1'000'000'000;
  }
  void OpenLobby() {
    driver::OpenLobby(game, "arena");
    game.WaitForReplies();
    game.WaitUntil([&] { return game.Visible("arena/popup/matching"); }, 5, "the lobby");
  }
  void ChooseFighter() {
    game.Tap("arena/popup/fighter");
    game.Tap("arenaFighters/rows/0/toggle");
    game.Tap("arenaFighters/ok");
  }
  void StartMatch() {
    game.Tap("arena/popup/matching");
    // The search can end in two ways: with a map, or with isProgress off and no map. The assertion
    // then shows the last toast as the reason.
    game.WaitUntil([] { return modes().pvpMap || !arena().isProgress; }, 30, "the search");
    ASSERT_TRUE(modes().pvpMap) << LastToast();
    game.WaitUntil([] { return !game::LoadingManager::instance().on; }, 30, "the match");
  }
};

TEST_F(Arena, AWinATierClaimAPaidMatchAndAMatchLostToACrash) {
  MakeStrong();
  OpenLobby();
  EXPECT_EQ(game.Text("arena/popup/t_Points"), "1,000") << "no entry on the board";
  EXPECT_EQ(game.Text("arena/popup/t_RemainingCount"), "10 / 10");

  // Without a fighter the match button asks for one.
  game.Tap("arena/popup/matching");
  EXPECT_TRUE(game.Visible("arenaFighters/ok"));
  game.Tap("arenaFighters/rows/0/toggle");
  game.Tap("arenaFighters/ok");

  const std::int64_t arenaPoints = Goods(Goods::ArenaPoint);
  StartMatch();
  EXPECT_EQ(Stored("pvpStatus"), 1);
  EXPECT_EQ(Stored("MatchingCount"), 1);
  EXPECT_FALSE(arena().currentEnemy.name.empty());
  // The family must never be matched with itself.
  EXPECT_NE(arena().currentEnemy.familyName, DataManager::instance().familyName);
  game.WaitUntil([&] { return game.Visible("arenaResult/leave"); }, 60, "the result");
  EXPECT_EQ(game.Text("arenaResult/t_ClearTitle"), Localize("PVP_12"));
  // A family without a board entry starts from 1,000, and a victory adds 20, which the board then
  // holds as 1020.
  EXPECT_EQ(game.Text("arenaResult/t_ReaguePoint"), "1,000(<color=#35DB21>+20</color>)");
  game.WaitForReplies();
  EXPECT_EQ(BoardScore(), "1020");
  EXPECT_EQ(Goods(Goods::ArenaPoint), arenaPoints + 100);
  EXPECT_EQ(Stored("pvpStatus"), 0);
  EXPECT_EQ(Stored("Victory_Season"), 1);

  // The result leaves by itself, back to the lobby.
  game.WaitUntil([&] { return game.Visible("arena/popup/matching"); }, 15, "the lobby again");
  EXPECT_FALSE(modes().pvpMap);
  EXPECT_FALSE(arena().isProgress);
  // Both teams must be empty again before the next match fills them.
  EXPECT_TRUE(arena().redTeamPlayers.empty() && arena().blueTeamPlayers.empty());
  EXPECT_EQ(game.Text("arena/popup/t_RemainingCount"), "9 / 10");

  // The first tier is reached, and paid once.
  const std::int64_t diamonds = Goods(Goods::Diamond);
  game.Tap("arena/popup/rewards");
  EXPECT_TRUE(game.Visible("arenaRewards/rows/0/claim"));
  EXPECT_FALSE(game.Visible("arenaRewards/rows/1/claim"));
  game.Tap("arenaRewards/rows/0/claim");
  EXPECT_EQ(Goods(Goods::Diamond), diamonds + 100);
  EXPECT_EQ(Stored("TierRewardCount"), 1);
  EXPECT_TRUE(game.Visible("arenaRewards/rows/0/claimed"));
  game.Back();

  // Four more free matches; the sixth of the day costs 100 diamonds, taken once the opponent is found.
  for (int match = 2; match <= PVPManager::kFreeMatches; ++match) {
    // The first free match is already played, so the count starts at 2. These four victories bring
    // the score to 1,100.
    StartMatch();
    game.WaitUntil([&] { return game.Visible("arena/popup/matching") && !modes().pvpMap; }, 60, "the lobby");
  }
  EXPECT_EQ(game.Text("arena/popup/t_RemainingCount"), "5 / 10");
  EXPECT_EQ(game.Text("arena/popup/t_ConsomeAmount"), "100");
  EXPECT_EQ(Goods(Goods::Diamond), diamonds + 100) << "nothing paid for the free ones";
  // Makes sure that the fee of 100 can be paid, whatever the family held before.
  GoodsManager::instance().Goods_Increase(Goods::Diamond, 150, true);
  const std::int64_t before = Goods(Goods::Diamond);
  StartMatch();
  EXPECT_EQ(Goods(Goods::Diamond), before - 100);
  EXPECT_EQ(Stored("MatchingCount"), 6);

  // The game is killed during that match: the next lobby counts exactly one defeat, without a result.
  game.Wait(1);
  game.Crash();
  game.EnterMainScene();
  // Leaves time for windows that open on entry, so that the loop below can close them before the
  // lobby is opened.
  game.Wait(3);
  while (BackStack::Count() > 0) game.Back();
  OpenLobby();
  game.WaitForReplies();
  EXPECT_EQ(Stored("Defeat_Season"), 1);
  EXPECT_EQ(Stored("pvpStatus"), 0);
  // From 1,000 the five victories add 100, and the defeat takes 10.
  EXPECT_EQ(BoardScore(), "1090") << "five victories and one defeat";
  EXPECT_FALSE(game.Visible("arenaResult/leave"));
  EXPECT_FALSE(arena().autoLeave) << "nothing to leave";
  // The status is back at 0, so opening the lobby again has nothing left to settle.
  game.Back();
  OpenLobby();
  EXPECT_EQ(Stored("Defeat_Season"), 1) << "settled once";
  EXPECT_EQ(game.Text("arena/popup/t_Points"), "1,090");
}

}  // namespace
}  // namespace game
