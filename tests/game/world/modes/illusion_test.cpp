/*
 * Checks the illusion mode's arithmetic by calling its rule functions directly, with no game
 * running. Each test compares results with literals, including inputs just below and at a ceiling.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/world/modes/illusion/illusion_info.h"
#include "game/world/modes/illusion/illusion_manager.h"

namespace game {
namespace {

TEST(IllusionRules, GoldGrowsWithTheSquareOfTheTimeInSinglePrecision) {
  const struct {
    int seconds;
    std::int64_t gold;
  } cases[] = {{0, 0}, {1, 10'750}, {60, 3'300'000}, {600, 276'000'000}, {1800, 2'448'000'000}};
  // Each row fits 750·t² + 10,000·t: 60 s gives 2,700,000 + 600,000. The last exceeds a signed
  // 32-bit int, hence the 64-bit column.
  for (const auto& [seconds, gold] : cases) EXPECT_EQ(IllusionGold(seconds), gold) << seconds;
}

TEST(IllusionRules, TheClockShowsMinutesAndSecondsAndTheScoreIsAHundredThousandth) {
  EXPECT_EQ(IllusionClock(0), "00:00");
  EXPECT_EQ(IllusionClock(125), "02:05");
  EXPECT_EQ(IllusionClock(1800), "30:00");
  // The factor is the float 1e-5 widened to double; the double 1e-5 would fail this exact
  // comparison.
  EXPECT_EQ(IllusionScore(1e9), 1e9 * 9.999999747378752e-06);
}

TEST(IllusionRules, TheBossGrowsUntilEachStatReachesItsCeiling) {
  const struct {
    double damage, grownDamage;
    std::int64_t def, grownDef;
    int critical, grownCritical;
    int criticalDamage, grownCriticalDamage;
  } cases[] = {
      {150, 180, 1000, 1200, 50, 60, 500, 512},
      // Halves of the damage go to the even neighbour.
      {6.25, 8, 499'999'999, 600'000'000, 995, 1005, 2000, 2050},
      {8.75, 10, 500'000'000, 500'000'000, 1000, 1000, std::numeric_limits<int>::max(),
       std::numeric_limits<int>::max()},
  };
  // A fifth more makes 6.25 into 7.5, rounded to 8, and 8.75 into 10.5, rounded to 10. The ceiling
  // applies to the value before growth: 995 still grows to 1005, while 1000 stays.
  for (const auto& c : cases) {
    Enemy boss;
    boss.damage = c.damage;
    boss.def = c.def;
    boss.critical = c.critical;
    boss.criticalDamage = c.criticalDamage;
    LevelUpIllusionBoss(boss);
    EXPECT_EQ(boss.damage, c.grownDamage);
    EXPECT_EQ(boss.def, c.grownDef);
    EXPECT_EQ(boss.critical, c.grownCritical);
    EXPECT_EQ(boss.criticalDamage, c.grownCriticalDamage);
  }
}

TEST(IllusionRules, TheBossStrikesFasterUpToFiveTimesItsPace) {
  // The results fit 1 + 0.05 times the second argument: 2 gives 1.1, 80 gives 5, and 81 would give
  // 5.05 but is held at 5.
  EXPECT_FLOAT_EQ(IllusionAttackSpeed(1, 2), 1.1f);
  EXPECT_EQ(IllusionAttackSpeed(79 * 0.05f + 1, 80), 5.0f);
  EXPECT_EQ(IllusionAttackSpeed(5, 81), 5.0f);
}

}  // namespace
}  // namespace game
