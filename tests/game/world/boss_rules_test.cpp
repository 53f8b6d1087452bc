/*
 * Checks the arithmetic of the boss raid as plain functions, without a scene, tables or save
 * files. The rules take a row or a counter and return numbers, so each case can be worked out by
 * hand.
 */
#include "game/world/modes/boss_raid/boss_rules.h"

#include <gtest/gtest.h>

namespace game::boss_raid {
namespace {

TEST(BossRules, EachStepOfDifficultyAddsTheBaseItsMultipleTimes) {
  BossMonsterDB::BossMonster row;
  row.boss_info.maxHealth = 1000;
  row.boss_info.damage = 40;
  row.boss_info.def = 25;
  row.healthMultiple = 3;
  row.atkfMultiple = 1;
  row.defMultiple = 2;
  row.reward_1.count = 10;

  Enemy boss;
  Scale(boss, row, 2);
  // 1000 + 2 * 3 * 1000. Attack gives 40 + 2 * 1 * 40 and defence 25 + 2 * 2 * 25 by the same
  // rule.
  EXPECT_EQ(boss.maxHealth, 7000);
  EXPECT_EQ(boss.damage, 120);
  EXPECT_EQ(boss.def, 125);
  // The same boss is scaled again, which shows that Scale starts from the row and does not build
  // on the previous result.
  Scale(boss, row, 0);
  EXPECT_EQ(boss.maxHealth, 1000);
  EXPECT_EQ(FirstRewardCount(row, 2), 30);
  // Difficulty 2 triples the count of 10, and the last argument multiplies that by 4.
  EXPECT_EQ(FirstRewardCount(row, 2, 4), 120);
}

TEST(BossRules, OnlyLuciferHasChancesOfItsOwn) {
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(RewardChance(false, 3, k), 26);
  const int lucifer[] = {50, 30, 15, 5};
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(RewardChance(true, 0, k), lucifer[k - 2]);
  // At 7 the chance is 35 higher than the 50 it has at 0.
  EXPECT_EQ(RewardChance(true, 7, 2), 85);
}

TEST(BossRules, EightBossesCountAnAchievementAndNoOther) {
  EXPECT_EQ(ClearAchievement(0), AchivementCategorie::도스토벌);
  EXPECT_EQ(Code(*ClearAchievement(6)), 71);
  // The codes have a gap between bosses 6 and 7, so they cannot be had by adding the boss's index
  // to the first code.
  EXPECT_EQ(Code(*ClearAchievement(7)), 78);
  EXPECT_FALSE(ClearAchievement(8));
  EXPECT_FALSE(ClearAchievement(-1));
}

TEST(BossRules, TheDailyCountIsForgottenOnceTheResetDateIsReached) {
  const text::DateTime today(2026, 12, 28), tomorrow(2026, 12, 29);
  struct Case {
    DailyCount before;
    bool changes;
    int count;
  } cases[] = {
      // Never dated: the day starts now.
      {{0, {}, false}, true, 0},
      {{3, {}, false}, true, 0},
      // Dated for a later day: nothing, whether used or not.
      {{0, tomorrow, true}, false, 0},
      {{2, tomorrow, true}, false, 2},
      // The day has come.
      {{2, today, true}, true, 0},
      {{0, today, true}, true, 0},
  };
  for (Case& test : cases) {
    // A copy is changed, because the untouched `before` is needed for the comparison below.
    DailyCount counter = test.before;
    // A reset is reported even when the count was already 0, since the new date is a change as
    // well. The date itself counts as reached: a counter dated today is reset and dated tomorrow.
    EXPECT_EQ(DailyReset(counter, today), test.changes);
    EXPECT_EQ(counter.count, test.count);
    EXPECT_EQ(counter.initTime, test.changes ? tomorrow : test.before.initTime);
  }
}

}  // namespace
}  // namespace game::boss_raid
