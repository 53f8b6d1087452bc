/*
 * Checks how strong the enemies of the farming field are and what the time away from it pays.
 * StageEnemy takes a row from a small table or extends its last row, MakeGuardian strengthens the
 * result, and PayoutFor turns minutes and a recorded yield into a payout. FarmingYields records
 * such yields. No scene is needed, as all inputs are built in the tests.
 */
#include "game/world/modes/farming_field/farming_rules.h"

#include <gtest/gtest.h>

#include "game/world/modes/farming_field/farming_field_info.h"

namespace game {
namespace {

Enemy Row(double health, double damage, std::int64_t defence) {
  Enemy row;
  row.maxHealth = health;
  row.damage = damage;
  row.def = defence;
  return row;
}

// Three rows are enough to have stages inside the table and beyond it. The values differ per row,
// so a result shows which row it came from.
const std::vector<Enemy> kRows{Row(10, 10, 10), Row(100, 20, 5), Row(1000, 50, 7)};

TEST(FarmingRules, AStageWithinTheTableScalesItsRowsSixAndFourTimes) {
  // Stage 1 reads rows 1 and 2, not row 0: 100 * 6 = 600 health, 20 * 4 = 80 attack and 5 * 4 = 20
  // defence for the first.
  const Enemy first = StageEnemy(kRows, 1, 1), second = StageEnemy(kRows, 1, 2);
  EXPECT_EQ(std::tuple(first.maxHealth, first.damage, first.def), std::tuple(600.0, 80.0, 20));
  EXPECT_EQ(std::tuple(second.maxHealth, second.damage, second.def), std::tuple(6000.0, 200.0, 28));
}

TEST(FarmingRules, BeyondTheTableTheLastRowGrowsInSinglePrecision) {
  // One row beyond: attack and defence gain 5.1 times, cut to whole numbers; 5.1 as a float is a little less.
  const Enemy beyond = StageEnemy(kRows, 2, 2);
  // 50 * 5.1 would be 255, but the float lies just under 5.1 and the cut leaves 254. Calculating
  // in double could move this by one.
  EXPECT_EQ(beyond.damage, 50 + 254);
  EXPECT_EQ(beyond.def, 7 + 35);
  EXPECT_NEAR(beyond.maxHealth, 1000 * 6.2, 0.001);
  // Health is not cut, so the same loss shows as a value slightly under 6200.
  EXPECT_LT(beyond.maxHealth, 6200);

  // Only past stage 100000 does health grow once more, by (stage - 90000) / 10000.
  const double at100000 = StageEnemy(kRows, 100000, 1).maxHealth;
  const double at100001 = StageEnemy(kRows, 100001, 1).maxHealth;
  // The growth is 5 plus 0.2 for each of the 99998 rows beyond the table. The tolerance is wide
  // because a float of this size moves in steps of 2.
  EXPECT_NEAR(at100000, 1000 + 1000 * 20004.6, 5);
  // One more row adds about 0.00001, and the extra factor is (100001 - 90000) / 10000 = 1.0001;
  // together they make 1.00011.
  EXPECT_NEAR(at100001 / at100000, 1.00011, 1e-5);
}

TEST(FarmingRules, TheGuardianIsFiftyTimesAsStrong) {
  Enemy guardian = StageEnemy(kRows, 1, 2);
  // Health and attack grow fifty times, defence ten times: 28 becomes 280.
  MakeGuardian(guardian);
  EXPECT_EQ(std::tuple(guardian.maxHealth, guardian.damage, guardian.def),
            std::tuple(300000.0, 10000.0, 280));
}

TEST(FarmingRules, TheTimeAwayPaysWholeWindowsUpToItsCap) {
  // The odd amounts show that halving comes after multiplying and is then cut: 1001 gives 500, and
  // 3 gives 1.
  const FarmingYield window{.exp = 1001, .lowMat = 3, .middleMat = 2, .lowItem = 1, .leaf = 3};
  struct Case {
    std::int64_t minutes;
    bool upgrade, booster;
    std::int64_t paidMinutes, exp, lowMat, leaf;
    bool paid;
  };
  // A window is 3 minutes and pays half without the booster, but 3 minutes or less pay nothing. 5
  // minutes hold one whole window, so 500 exp, or 1001 with the booster. 420 minutes are cut to
  // 300 without the upgrade: 100 windows * 1001 / 2 = 50050. With upgrade and booster the limit is
  // 600. Unpaid minutes come back as they were, even negative ones.
  for (const Case& c : {
           Case{3, false, false, 3, 0, 0, 0, false},
           Case{-20, false, false, -20, 0, 0, 0, false},
           Case{4, false, false, 4, 500, 1, 1, true},
           Case{5, false, false, 5, 500, 1, 1, true},
           Case{5, false, true, 5, 1001, 3, 3, true},
           Case{420, false, false, 300, 50050, 150, 150, true},
           Case{420, true, false, 420, 70070, 210, 210, true},
           Case{720, true, true, 600, 200200, 600, 600, true},
       }) {
    SCOPED_TRACE(c.minutes);
    const OfflinePayout payout = PayoutFor(c.minutes, window, c.upgrade, c.booster, 1000);
    EXPECT_EQ(std::tuple(payout.paid, payout.minutes, payout.exp, payout.lowMat, payout.leaf),
              std::tuple(c.paid, c.paidMinutes, c.exp, c.lowMat, c.leaf));
  }
}

TEST(FarmingRules, EquipmentBoxesAreHeldToTwiceTheCapacity) {
  const FarmingYield window{.lowItem = 40, .middleItem = 20, .highItem = 10};
  const OfflinePayout payout = PayoutFor(300, window, false, true, 100);
  // 100 windows would give 4000, 2000 and 1000 boxes, 7000 in all, but the limit is 2 * 100. Each
  // kind shrinks by 200 / 7000 and is cut: 114, 57 and 28.
  EXPECT_EQ(std::tuple(payout.lowItem, payout.middleItem, payout.highItem), std::tuple(114, 57, 28));
  const OfflinePayout roomy = PayoutFor(300, window, false, true, 3500);
  // Twice 3500 is exactly 7000, so nothing is taken away at the limit itself.
  EXPECT_EQ(std::tuple(roomy.lowItem, roomy.middleItem, roomy.highItem), std::tuple(4000, 2000, 1000));
}

TEST(FarmingRules, ARecordKeepsTheLatestWindowButTheBestLeaves) {
  FarmingYields yields;
  yields.expPerMinute = 900;
  yields.lowMatPerMinute = 8;
  yields.leafPerMinute = 30;
  yields.RecordCheck();
  yields.expPerMinute = 100;
  yields.lowMatPerMinute = 2;
  yields.leafPerMinute = 10;
  yields.RecordCheck();
  EXPECT_EQ(std::tuple(yields.maxExpPerMinute, yields.maxLowMatPerMinute, yields.maxLeafPerMinute),
            std::tuple(100, 2, 30));
  EXPECT_EQ(std::tuple(yields.expPerMinute, yields.lowMatPerMinute, yields.leafPerMinute),
            std::tuple(0, 0, 0));
}

}  // namespace
}  // namespace game
