#include "game/characters/level/level_system.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/potential/potencial_manager.h"
#include "game/inventory/item.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/named_enum.h"
#include "game/tables/options/potencial_db.h"
#include "game/tables/progress/achivement_db.h"
#include "platform/backend/wire.h"
#include "platform/device/device.h"
#include "platform/engine/app.h"
#include "platform/engine/random.h"
#include "server/local/faults.h"
#include "support/potential_steps.h"
#include "support/smith_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::PieceCode;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;
using Lines = std::vector<ItemRecord::Option>;

constexpr int kUnitEnd = PotencialManager::kUnitSteps + 1;

TEST(PotentialDraws, TiersFollowTheRunningSumOfTheWeights) {
  const std::vector<int> weights = {600, 300, 100};
  const struct {
    float unit;
    int draw, tier;
  } cases[] = {
      {0.6f, 600, 1}, {0.0004f, 0, 0}, {1, 1000, 5}, {0.5994f, 599, 0}, {0.9f, 900, 2}, {0.9995f, 1000, 5},
  };
  for (const auto& [unit, draw, tier] : cases) {
    SCOPED_TRACE(unit);
    EXPECT_EQ(TierDraw(unit, 1000), draw);
    // 5 stands for the tier the line had: a draw at the sum of the weights keeps it.
    EXPECT_EQ(TierOf(weights, draw, 5), tier);
  }
  // Halves go to the even neighbour.
  EXPECT_EQ(TierDraw(0.25f, 2), 0);
  EXPECT_EQ(TierDraw(0.75f, 2), 2);
}

TEST(PotentialDraws, ChancesShowADecimalOnlyBelowOnePercent) {
  const std::pair<int, std::string_view> cases[] = {{1000, "100%"}, {150, "15%"}, {15, "1%"}, {9, "0.9%"},
                                                    {5, "0.5%"},    {0, "0.0%"},  {19, "1%"}};
  for (const auto& [perMille, shown] : cases) EXPECT_EQ(ChanceText(perMille), shown) << perMille;
}

TEST(PotentialDraws, TargetsCountLinesOfTheKindAtOrAboveTheTier) {
  const Lines lines = {{1, 4}, {2, 6}, {1, 3}, {1, 5}};
  EXPECT_EQ(CountMatches(lines, 0, 4), 3);
  EXPECT_EQ(CountMatches(lines, 1, 4), 2);
  EXPECT_EQ(CountMatches(lines, 1, 0), 3);
  EXPECT_EQ(CountMatches(lines, 7, 0), 0);
}

class Potential : public support::SmithTest {
 protected:
  void SetUp() override {
    SmithTest::SetUp();
    LevelSystem::instance().level = 100;
    manager().option_Probability = {600, 300, 100};
    manager().jerathOption_Probability = {0, 0, 0, 0, 0, 0, 1000};
    manager().optionTotal = 1000;
  }

  static PotencialManager& manager() { return PotencialManager::instance(); }
  static std::string Tab(std::string_view path) { return In("pages/potential/") + std::string(path); }
  engine::Random& random() { return game.app().random(); }
  // The next tier draws land on these draws of the weights' scale of 1000.
  void Draws(std::initializer_list<int> draws) {
    std::vector<int> units;
    for (int draw : draws) units.push_back(draw * (PotencialManager::kUnitSteps / 1000));
    for (int unit : units) random().Script(0, kUnitEnd, {unit});
  }
  // No reroll adds a line.
  void NoGrowth() { random().Fix(0, 1001, 1000); }

  Item& PieceWith(Lines lines) {
    return GivePiece({.itemCode = PieceCode(검, C), .potencialOption = std::move(lines)});
  }
  void OpenOn(const Item& piece) {
    OpenBag();
    game.Tap(TileOf(piece));
    game.Tap("itemDetails/actions/growth/blacksmith");
    game.Tap(In("tabs/potential"));
  }
  void Reroll() { game.Tap(Tab("reroll")); }
  void ChooseTarget(int kind, int tier, int lines) {
    support::RerollAutomatically(game, kind, tier, lines, false);
  }
  void StartAuto(int kind, int tier, int lines) { support::RerollAutomatically(game, kind, tier, lines); }
  static std::string Title() { return PotencialManager::instance().t_ProbabilityTitle.text; }
};

// The title names what the next reroll may reach, and the chance of it; the lines show their tiers.
TEST_F(Potential, TheTabShowsTheLinesAndWhatTheNextRerollMayReach) {
  OpenBag();
  smith().BlackSmithOpen();
  game.Tap(In("tabs/potential"));
  EXPECT_EQ(game.Text(Tab("t_ItemName")), Localize("MagicGrant_1"));
  EXPECT_EQ(game.Text(Tab("t_ProbabilityValue")), "0%");
  EXPECT_TRUE(game.Visible(Tab("notPotencial")));
  EXPECT_FALSE(game.Visible(Tab("lines")));

  const Item& none = PieceWith({});
  const Item& three = PieceWith({{1, 0}, {2, 3}, {7, 6}});
  const Item& four = PieceWith({{1, 0}, {2, 1}, {3, 2}, {4, 3}});
  const Item& five = PieceWith({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}});
  game.Step();
  manager().probability = {1000, 150, 50, 15, 5};

  game.Tap(TileOf(none));
  EXPECT_EQ(Title(), Localize("Potencial_0"));
  EXPECT_EQ(game.Text(Tab("t_ProbabilityValue")), "100%");
  EXPECT_TRUE(game.Visible(Tab("notPotencial")));
  EXPECT_FALSE(game.Visible(Tab("t_PotencialGrade")));

  game.Tap(TileOf(three));
  EXPECT_EQ(Title(), Localize("Potencial_2", Localize("레전드리")));
  EXPECT_EQ(game.Text(Tab("t_ProbabilityValue")), "1%");
  EXPECT_EQ(game.Text(Tab("t_PotencialGrade")), "[" + Localize("유니크") + "]");
  EXPECT_FALSE(game.Visible(Tab("jerath")));
  EXPECT_TRUE(game.Visible(Tab("lines/rows/2")));
  EXPECT_FALSE(game.Visible(Tab("lines/rows/3")));
  const PotentialLine& critical = manager().options_GO[2];
  EXPECT_EQ(critical.gradeIcon.picture, bag().grade_Images.at(6));
  EXPECT_EQ(critical.t_Option.tint, bag().grade_Colors.at(6));
  EXPECT_THAT(critical.t_Option.text, testing::StartsWith(Localize(NameOf(Item_Ability_Type{7}))));

  game.Tap(TileOf(four));
  EXPECT_EQ(Title(), Localize("Potencial_3"));
  EXPECT_FALSE(game.Visible(Tab("t_ProbabilityValue")));
  EXPECT_TRUE(game.Visible(Tab("jerath")));
  EXPECT_TRUE(game.Visible(Tab("jerathNote")));
  game.Tap(Tab("jerath"));
  EXPECT_TRUE(manager().jerathStoneOn);
  EXPECT_EQ(Title(), Localize("Potencial_2", Localize("신")));
  EXPECT_EQ(game.Text(Tab("t_ProbabilityValue")), "0.5%");
  EXPECT_THAT(game.Text(Tab("t_MatName")),
              testing::StartsWith(EtcItemDB::instance().Row(EtcItems::제라스스톤).name));

  game.Tap(TileOf(five));
  EXPECT_EQ(Title(), Localize("Potencial_1"));
  EXPECT_FALSE(game.Visible(Tab("t_ProbabilityValue")));
  EXPECT_TRUE(manager().jerathStoneOn);

  // A piece of three lines turns the switch off, and a piece of four then shows it off.
  game.Tap(TileOf(three));
  EXPECT_FALSE(manager().jerathStoneOn);
  game.Tap(TileOf(four));
  EXPECT_TRUE(game.Visible(Tab("jerath/off")));
  EXPECT_FALSE(game.Visible(Tab("jerath/on")));
}

// A growth replaces the lines by one more, shows the success and counts the achievement; a plain reroll
// draws every line anew and shows nothing else.
// As after an update that dropped the last kinds of lines: a reroll draws none of them.
TEST_F(Potential, OnSheetsWithoutTheLastKindsARerollDrawsOnlyTheKindsThatTheyHave) {
  std::vector<PotencialOptions>& kinds = PotencialDB::instance().potencialOptions;
  kinds.resize(kinds.size() - 2);
  Item& sword = PieceWith({{1, 0}});
  Stock(EtcItems::재설정주문서, 1);
  NoGrowth();
  random().Fix(1, kMemberCount<Item_Ability_Type>, kMemberCount<Item_Ability_Type> - 1);
  OpenOn(sword);
  Reroll();
  ASSERT_EQ(sword.potencialOption.size(), 1u);
  EXPECT_LT(sword.potencialOption[0].code, std::ssize(kinds));
  EXPECT_EQ(Held(EtcItems::재설정주문서), 0);
}

TEST_F(Potential, ARerollMayAddALineAndAlwaysDrawsEveryLineAnew) {
  manager().probability = {1000, 0, 0, 0, 0};
  Item& sword = PieceWith({});
  Stock(EtcItems::재설정주문서, 3);
  OpenOn(sword);
  const std::int64_t rare = Achieved(AchivementCategorie::잠재력레어);
  random().Script(1, kMemberCount<Item_Ability_Type>, {7});
  Draws({700});
  Reroll();
  EXPECT_EQ(sword.potencialOption, (Lines{{7, 1}}));
  EXPECT_EQ(Held(EtcItems::재설정주문서), 2);
  EXPECT_EQ(LastToast(), Localize("Additional_323"));
  EXPECT_TRUE(game.Visible(In("successEffect")));
  EXPECT_EQ(Achieved(AchivementCategorie::잠재력레어), rare + 1);
  EXPECT_EQ(Title(), Localize("Potencial_2", Localize("에픽")));
  EXPECT_THAT(Saved("InventoryData"), testing::HasSubstr(",7-1,"));

  // Draw 1000 is not below 1000: the line keeps its tier, and a draw of 1 grows nothing at a chance of 0.
  game.Wait(2);
  random().Script(0, 1001, {1});
  random().Script(1, kMemberCount<Item_Ability_Type>, {3});
  Draws({1000});
  Reroll();
  EXPECT_EQ(sword.potencialOption, (Lines{{3, 1}}));
  EXPECT_EQ(Held(EtcItems::재설정주문서), 1);
  EXPECT_FALSE(game.Visible(In("successEffect")));
  EXPECT_EQ(Achieved(AchivementCategorie::잠재력레어), rare + 1);

  // A chance of 0 still wins on a draw of 0.
  random().Script(0, 1001, {0});
  Reroll();
  EXPECT_EQ(sword.potencialOption.size(), 2u);
}

// A break-through counts the achievement of the grade that the number of lines it leaves names, and no other.
TEST_F(Potential, EachBreakThroughCountsTheGradeOfTheLinesItLeaves) {
  using enum AchivementCategorie;
  manager().probability = {1000, 1000, 1000, 1000, 1000};
  const AchivementCategorie grades[] = {잠재력레어, 잠재력에픽, 잠재력유니크, 잠재력레전드리, 잠재력신};
  const std::pair<Lines, AchivementCategorie> cases[] = {{{}, 잠재력레어},
                                                         {{{1, 0}}, 잠재력에픽},
                                                         {{{1, 0}, {2, 0}}, 잠재력유니크},
                                                         {{{1, 0}, {2, 0}, {3, 0}}, 잠재력레전드리}};
  Stock(EtcItems::재설정주문서, std::size(cases));
  OpenBag();
  smith().BlackSmithOpen();
  game.Tap(In("tabs/potential"));
  for (const auto& [lines, grade] : cases) {
    SCOPED_TRACE(NameOf(grade));
    Item& piece = PieceWith(lines);
    game.Step();
    game.Tap(TileOf(piece));
    std::map<AchivementCategorie, std::int64_t> before;
    for (AchivementCategorie each : grades) before[each] = Achieved(each);
    // The roll of the growth, which a chance of 1000 wins.
    random().Script(0, 1001, {0});
    Reroll();
    EXPECT_EQ(piece.potencialOption.size(), lines.size() + 1);
    for (AchivementCategorie each : grades) EXPECT_EQ(Achieved(each), before[each] + (each == grade ? 1 : 0));
    game.Wait(2);
  }
}

// A four-line piece grows only on Jerath stones, which also choose the tiers; five lines never grow.
TEST_F(Potential, TheJerathSwitchPaysStonesAndOpensTheFifthLine) {
  manager().probability = {1000, 1000, 1000, 1000, 1000};
  Item& sword = PieceWith({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
  Stock(EtcItems::재설정주문서, 5);
  Stock(EtcItems::제라스스톤, 5);
  OpenOn(sword);
  Reroll();
  EXPECT_EQ(sword.potencialOption.size(), 4u);
  EXPECT_EQ(Held(EtcItems::재설정주문서), 4);
  EXPECT_TRUE(std::ranges::all_of(sword.potencialOption, [](auto line) { return line.value <= 2; }));

  game.Tap(Tab("jerath"));
  Draws({500, 500, 500, 500, 500});
  const std::int64_t legendary = Achieved(AchivementCategorie::잠재력레전드리),
                     godly = Achieved(AchivementCategorie::잠재력신);
  Reroll();
  EXPECT_EQ(sword.potencialOption.size(), 5u);
  // The fifth line counts for its own grade alone.
  EXPECT_EQ(Achieved(AchivementCategorie::잠재력신), godly + 1);
  EXPECT_EQ(Achieved(AchivementCategorie::잠재력레전드리), legendary);
  EXPECT_EQ(Held(EtcItems::제라스스톤), 4);
  EXPECT_EQ(Held(EtcItems::재설정주문서), 4);
  EXPECT_EQ(CountMatches(sword.potencialOption, 0, 6), 5);
  EXPECT_EQ(Title(), Localize("Potencial_1"));

  Reroll();
  EXPECT_EQ(sword.potencialOption.size(), 5u);
  EXPECT_EQ(Held(EtcItems::제라스스톤), 3);
  game.Tap(Tab("jerath"));
  Reroll();
  EXPECT_EQ(sword.potencialOption.size(), 5u);
  EXPECT_EQ(Held(EtcItems::재설정주문서), 3);
}

TEST_F(Potential, ARefusedRerollPaysAndChangesNothing) {
  Item& sword = PieceWith({{1, 2}, {2, 2}});
  OpenOn(sword);
  const Lines before = sword.potencialOption;
  Reroll();
  EXPECT_EQ(LastToast(), Localize("Potencial_5"));
  Stock(EtcItems::재설정주문서, 1);
  device::Current().host.internetReachable = [] { return false; };
  Reroll();
  EXPECT_EQ(LastToast(), Localize("Potencial_4"));
  game.Tap(Tab("auto"));
  game.Tap("potentialAuto/start");
  EXPECT_EQ(LastToast(), Localize("Potencial_4"));
  device::Current().host.internetReachable = [] { return true; };
  EXPECT_EQ(sword.potencialOption, before);
  EXPECT_EQ(Held(EtcItems::재설정주문서), 1);
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("potentialAuto"));
  // The pop-up's own close does what the back key does, and leaves the window's entry on the stack.
  const int entries = BackStack::Count();
  game.Tap(Tab("auto"));
  EXPECT_EQ(BackStack::Count(), entries + 1);
  game.Tap("potentialAuto/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("potentialAuto"));
  EXPECT_EQ(BackStack::Count(), entries);
  EXPECT_FALSE(manager().AutoRunning());

  smith().Close();
  smith().BlackSmithOpen();
  game.Tap(In("tabs/potential"));
  Reroll();
  EXPECT_EQ(LastToast(), Localize("Potencial_6"));
  game.Tap(Tab("auto"));
  EXPECT_EQ(LastToast(), Localize("Potencial_6"));
  EXPECT_FALSE(game.Visible("potentialAuto"));
  EXPECT_EQ(Held(EtcItems::재설정주문서), 1);
}

// A dead session freezes the game and leaves the piece as it was: no toast, nothing paid, no run, and no
// window in which a next press would skip the check.
TEST_F(Potential, ADeadTokenRerollsNothing) {
  Item& sword = PieceWith({{1, 2}, {2, 2}});
  Stock(EtcItems::재설정주문서, 5);
  OpenOn(sword);
  game.Tap(Tab("auto"));
  game.WaitForReplies();
  game.network().On(backend::call::kTokenAlive).Fail(401).Always();
  game.network().On(backend::call::kRefreshToken).Fail(401, backend::kBadRefreshToken).Always();
  const Lines before = sword.potencialOption;
  const std::string toast = LastToast();
  const auto checks = [&] { return game.network().Count(backend::call::kTokenAlive); };
  const int first = checks();
  game.Tap("potentialAuto/start");
  EXPECT_FALSE(manager().AutoRunning());
  EXPECT_EQ(checks(), first + 1);
  // The notice of the dead session now lies over the tab, so the reroll button is pressed from here.
  manager().PotencialBreak();
  EXPECT_EQ(checks(), first + 2);
  EXPECT_FALSE(manager().tokenCheckDelay.running());
  EXPECT_EQ(sword.potencialOption, before);
  EXPECT_EQ(Held(EtcItems::재설정주문서), 5);
  EXPECT_EQ(LastToast(), toast);
}

// The token is checked at the first press, and again only after 3 s without one.
TEST_F(Potential, QuickPressesCheckTheTokenOnce) {
  Item& sword = PieceWith({{1, 0}});
  Stock(EtcItems::재설정주문서, 10);
  OpenOn(sword);
  game.WaitForReplies();
  const auto checks = [&] { return game.network().Count(backend::call::kTokenAlive); };
  const int first = checks();
  Reroll();
  EXPECT_EQ(checks(), first + 1);
  game.Wait(2);
  Reroll();
  EXPECT_EQ(checks(), first + 1);
  game.Wait(4);
  Reroll();
  EXPECT_EQ(checks(), first + 2);
  EXPECT_EQ(Held(EtcItems::재설정주문서), 7);
}

TEST_F(Potential, TheAutomaticRerollStopsAtTheTarget) {
  manager().probability = {0, 0, 0, 0, 0};
  NoGrowth();
  Item& sword = PieceWith({{1, 0}, {2, 0}});
  Stock(EtcItems::재설정주문서, 10);
  OpenOn(sword);
  Draws({0, 700, 700, 950});
  StartAuto(0, 1, 2);
  EXPECT_TRUE(manager().AutoRunning());
  EXPECT_TRUE(game.Visible(In("potentialRun")));
  game.Wait(1);
  EXPECT_FALSE(game.Visible("potentialAuto"));
  EXPECT_FALSE(manager().AutoRunning());
  EXPECT_EQ(LastToast(), Localize("Potencial_9"));
  EXPECT_EQ(Held(EtcItems::재설정주문서), 8);
  EXPECT_EQ(CountMatches(sword.potencialOption, 0, 1), 2);
  EXPECT_FALSE(game.Visible(In("potentialRun")));
  EXPECT_EQ(manager().autoBreakCount, 0);

  // A wanted kind counts only its own lines.
  random().Fix(1, kMemberCount<Item_Ability_Type>, 4);
  StartAuto(5, 1, 1);
  game.Wait(3);
  EXPECT_EQ(LastToast(), Localize("Potencial_10"));
  EXPECT_EQ(Held(EtcItems::재설정주문서), 0);
}

// Thirty rerolls or more end in one save to the server, whichever way the run ends; fewer leave it to the
// timer.
TEST_F(Potential, ALongRunEndsInOneServerSave) {
  manager().probability = {0, 0, 0, 0, 0};
  NoGrowth();
  Item& sword = PieceWith({{1, 0}});
  Stock(EtcItems::재설정주문서, 31);
  OpenOn(sword);
  game.WaitForReplies();
  std::size_t saves = Saves().size();
  StartAuto(0, 6, 1);
  game.Wait(9);
  game.WaitForReplies();
  EXPECT_FALSE(manager().AutoRunning());
  EXPECT_EQ(LastToast(), Localize("Potencial_10"));
  EXPECT_EQ(Held(EtcItems::재설정주문서), 0);
  ASSERT_EQ(Saves().size(), saves + 1);
  // The save carries the lines the run ended with.
  EXPECT_THAT(Saves().back().args.Dump(), testing::HasSubstr(WriteItemRecord(sword)));

  Stock(EtcItems::재설정주문서, 100);
  saves = Saves().size();
  StartAuto(0, 6, 1);
  game.Wait(2);
  support::StopRerolling(game);
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Potencial_7"));
  EXPECT_FALSE(game.Visible(In("potentialRun")));
  EXPECT_EQ(Saves().size(), saves);
  const std::int64_t left = Held(EtcItems::재설정주문서);
  game.Wait(1);
  EXPECT_EQ(Held(EtcItems::재설정주문서), left);

  StartAuto(0, 6, 1);
  game.Wait(8);
  support::StopRerolling(game);
  game.WaitForReplies();
  EXPECT_EQ(Saves().size(), saves + 1);
}

// Thirty rerolls are the fewest that save, and a locked piece is rerolled like any other.
TEST_F(Potential, ThirtyRerollsAreTheShortestRunThatSaves) {
  manager().probability = {0, 0, 0, 0, 0};
  NoGrowth();
  Item& sword = GivePiece({.itemCode = PieceCode(검, C), .isLock = true, .potencialOption = {{1, 0}}});
  OpenOn(sword);
  for (const auto& [rerolls, saved] : {std::pair(29, 0u), std::pair(30, 1u)}) {
    SCOPED_TRACE(rerolls);
    Stock(EtcItems::재설정주문서, rerolls);
    game.WaitForReplies();
    const std::size_t saves = Saves().size();
    // Tier 6 lies beyond the three weights, so only the last scroll ends the run.
    StartAuto(0, 6, 1);
    game.Wait(rerolls * 0.25 + 1);
    game.WaitForReplies();
    EXPECT_FALSE(manager().AutoRunning());
    EXPECT_EQ(LastToast(), Localize("Potencial_10"));
    EXPECT_EQ(Held(EtcItems::재설정주문서), 0);
    EXPECT_EQ(Saves().size(), saves + saved);
  }
  EXPECT_TRUE(sword.isLock);
}

// A run stays with the piece it began on: choosing another ends it, and that one keeps its lines. Closing
// the window ends it at the next step.
TEST_F(Potential, ARunEndsWhenTheWorkedPieceChanges) {
  manager().probability = {0, 0, 0, 0, 0};
  NoGrowth();
  Item& sword = PieceWith({{1, 0}});
  Item& other = PieceWith({{2, 2}, {3, 1}});
  Stock(EtcItems::재설정주문서, 100);
  OpenOn(sword);
  StartAuto(0, 6, 1);
  game.Wait(0.6);
  game.Tap(TileOf(other));
  game.Wait(1);
  EXPECT_FALSE(manager().AutoRunning());
  EXPECT_EQ(LastToast(), Localize("Potencial_10"));
  EXPECT_EQ(other.potencialOption, (Lines{{2, 2}, {3, 1}}));
  EXPECT_EQ(Held(EtcItems::재설정주문서), 97);

  game.Tap(TileOf(sword));
  StartAuto(0, 6, 1);
  game.Back();
  game.Wait(1);
  EXPECT_FALSE(manager().AutoRunning());
  EXPECT_EQ(LastToast(), Localize("Potencial_10"));
  EXPECT_EQ(Held(EtcItems::재설정주문서), 96);
}

// Starting again while a run goes on stops it first; the new target counts.
TEST_F(Potential, AStartStopsTheRunningRunFirst) {
  manager().probability = {0, 0, 0, 0, 0};
  NoGrowth();
  Item& sword = PieceWith({{1, 0}});
  Stock(EtcItems::재설정주문서, 100);
  OpenOn(sword);
  StartAuto(0, 6, 1);
  game.Wait(0.6);
  ChooseTarget(0, 0, 1);
  const std::int64_t left = Held(EtcItems::재설정주문서);
  game.Tap("potentialAuto/start");
  EXPECT_EQ(Held(EtcItems::재설정주문서), left - 1);
  EXPECT_FALSE(manager().AutoRunning());
  EXPECT_EQ(LastToast(), Localize("Potencial_9"));
  game.Wait(1);
  EXPECT_EQ(Held(EtcItems::재설정주문서), left - 1);
}

}  // namespace
}  // namespace game
