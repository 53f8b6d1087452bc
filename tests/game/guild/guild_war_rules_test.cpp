#include "game/guild/war/guild_war_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

Enemy Row(double health, double damage, std::int64_t defence) {
  Enemy row;
  row.maxHealth = health;
  row.damage = damage;
  row.def = defence;
  return row;
}

// L = 4 rows.
const std::vector<Enemy> kRows{Row(1, 1, 1), Row(10, 10, 10), Row(100, 20, 5), Row(1000, 50, 7)};

TEST(GuildWarRules, KindIOfStageSIsRowSPlusIAndPastTheTableTheLastRowGrows) {
  // Stage L - 1: the first kind is the last row, six times as healthy, four times as strong and tough.
  const Enemy first = WarEnemy(kRows, 3, 0);
  EXPECT_EQ(std::tuple(first.maxHealth, first.damage, first.def), std::tuple(6000.0, 200.0, 28));
  // The second is one row beyond: k = 1, damage x 6.1 and health x 6.2, in single precision.
  const Enemy second = WarEnemy(kRows, 3, 1);
  EXPECT_EQ(second.damage, 50 + 254);
  EXPECT_NEAR(second.maxHealth, 6200, 0.01);
  // Stage 1 begins at row 1, not row 0.
  EXPECT_EQ(WarEnemy(kRows, 1, 0).maxHealth, 60.0);
  EXPECT_EQ(WarEnemy(kRows, 1, 1).maxHealth, 600.0);
}

TEST(GuildWarRules, AKillScoresTheStageUpToTwoBillion) {
  EXPECT_EQ(WarScoreAfterKill(0, 7), 7);
  EXPECT_EQ(WarScoreAfterKill(1'999'000'000, kWarTopStage), kWarTopScore) << "the 2,000th kill at the top";
  EXPECT_EQ(WarScoreAfterKill(kWarTopScore, kWarTopStage), kWarTopScore);
}

TEST(GuildWarRules, TheNextCountedRunOpensAtFiveOfTheDayThatTheRunBelongedTo) {
  struct Case {
    text::DateTime end, next;
  };
  for (const Case& c : {
           Case{{2027, 1, 13, 2, 30}, {2027, 1, 13, 5}},
           Case{{2027, 1, 13, 0, 0}, {2027, 1, 13, 5}},
           Case{{2027, 1, 13, 3, 5}, {2027, 1, 14, 5}},
           Case{{2027, 1, 13, 12, 0}, {2027, 1, 14, 5}},
           Case{{2027, 1, 31, 23, 59}, {2027, 2, 1, 5}},
       }) {
    EXPECT_EQ(NextWarEntry(c.end), c.next) << c.end.ToStored();
  }
}

}  // namespace
}  // namespace game
