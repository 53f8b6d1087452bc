#include <cstdint>
#include <limits>

#include "content_check.h"
#include "game/characters/totals/ability_manager.h"
#include "game/tables/items/item_exp_db.h"
#include "platform/content/content.h"

// What the level rule and the growth of main abilities take for granted about the experience table.
namespace game {
namespace {

using LevelUpContent = ContentTest;

constexpr int kShortGrades = 6, kShortLevels = 30, kLongLevels = 100;

TEST_F(LevelUpContent, EveryGradeClimbsFromNothingByRisingSteps) {
  const std::vector<Item_Exp>& grades = ItemExpDB::instance().item_Exp_info;
  ASSERT_EQ(std::ssize(grades), Code(ItemGrade::SSS) + 1);
  const json::Value settings = content::Settings("item_exp")["item_Exp_info"];
  for (int grade = 0; grade < std::ssize(grades); ++grade) {
    SCOPED_TRACE(grades[grade].name);
    // A divisor of the boxes' maximum.
    EXPECT_GT(grades[grade].value, 0);
    const std::vector<int>& needExp = grades[grade].needExp;
    EXPECT_EQ(std::ssize(needExp), grade < kShortGrades ? kShortLevels : kLongLevels);
    ASSERT_FALSE(needExp.empty());
    EXPECT_EQ(needExp.front(), 0);
    for (std::size_t level = 1; level < needExp.size(); ++level)
      EXPECT_LT(needExp[level - 1], needExp[level]);
    // The thresholds are summed in 32 bits, so the whole climb must fit in them.
    const json::Value& steps = settings.items().at(grade);
    const std::int64_t levels = steps["levels"].AsInt(), first = steps["firstStep"].AsInt();
    const std::int64_t rise = steps["stepRise"].AsInt();
    const std::int64_t top = (levels - 1) * first + rise * (levels - 1) * (levels - 2) / 2;
    EXPECT_LE(top, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(needExp.back(), top);
  }
  // One growth entry for each level of the longest climb.
  EXPECT_EQ(std::ssize(AbilityManager::instance().levelGrowValues), kLongLevels);
}

}  // namespace
}  // namespace game
