#include "game/world/modes/weekly_dungeon/weekly_reset.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using text::DateTime;

// 2027-01-18 is a Monday.
TEST(WeeklyReset, EveryDayOfAWeekResetsOnTheMondayAfterIt) {
  const struct {
    DateTime today, monday;
  } cases[] = {
      {DateTime(2027, 1, 18), DateTime(2027, 1, 18)},  // Monday
      {DateTime(2027, 1, 19), DateTime(2027, 1, 18)},  // Tuesday
      {DateTime(2027, 1, 20, 13, 5), DateTime(2027, 1, 18, 13, 5)},
      {DateTime(2027, 1, 23), DateTime(2027, 1, 18)},  // Saturday
      {DateTime(2027, 1, 24), DateTime(2027, 1, 18)},  // Sunday closes the week
      {DateTime(2027, 1, 1), DateTime(2026, 12, 28)},  // across a year
      {DateTime(2028, 3, 1), DateTime(2028, 2, 28)},   // across a leap day
  };
  for (const auto& [today, monday] : cases) {
    EXPECT_EQ(MondayOfWeek(today), monday) << today.ToStored();
    EXPECT_EQ(NextWeeklyReset(today), monday.AddDays(7)) << today.ToStored();
  }
}

}  // namespace
}  // namespace game
