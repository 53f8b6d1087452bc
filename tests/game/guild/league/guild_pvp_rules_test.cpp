/*
 * Pins down the match record's text form, the bounds of a match day and the health multiple by
 * calling the rules directly with fixed dates and levels, without a running game.
 */
#include "game/guild/league/guild_pvp_rules.h"

#include <gtest/gtest.h>

#include "platform/text/number.h"

namespace game {
namespace {

TEST(GuildPVPRules, TheRecordIsFourFieldsAndReadsBack) {
  const GuildPVPRecord record{3, 1, 4, text::DateTime(2026, 12, 18)};
  EXPECT_EQ(record.ToText(), "3/1/4/2026-12-18 AM 12:00:00");
  // Hour 15 takes the round trip through the PM half of the clock. More defeats than matches shows
  // that reading does not weigh the fields against each other.
  const GuildPVPRecord afternoon{0, 12, 10, text::DateTime(2026, 12, 18, 15, 7, 9)};
  const GuildPVPRecord read = GuildPVPRecord::Parse(afternoon.ToText());
  EXPECT_EQ(read.victories, 0);
  EXPECT_EQ(read.defeats, 12);
  EXPECT_EQ(read.matches, 10);
  EXPECT_EQ(read.dayStart, afternoon.dayStart);
  EXPECT_THROW(GuildPVPRecord::Parse("3/1/4"), text::FormatError);
  EXPECT_THROW(GuildPVPRecord::Parse("3/x/4/2026-12-18 AM 12:00:00"), text::FormatError);
}

// The start is a bare date at midnight: 02:30 on the 18th gives the 17th, while 03:30, though
// still before five, already gives the 18th.
TEST(GuildPVPRules, TheDayTurnsAtFiveButOnlyHoursZeroToTwoBelongToTheDayBefore) {
  struct Case {
    text::DateTime now, start;
  };
  for (const Case& c : std::initializer_list<Case>{
           {text::DateTime(2026, 12, 18, 2, 30), text::DateTime(2026, 12, 17)},
           {text::DateTime(2026, 12, 18, 0, 0), text::DateTime(2026, 12, 17)},
           {text::DateTime(2026, 12, 18, 3, 30), text::DateTime(2026, 12, 18)},
           {text::DateTime(2026, 12, 18, 23, 59), text::DateTime(2026, 12, 18)},
       }) {
    EXPECT_EQ(GuildPVPDayStart(c.now), c.start) << c.now.ToStored();
  }
  // A day started at 02:30 on the 18th ends at 05:00 on the 18th; one started at 03:30, at 05:00 on the 19th.
  EXPECT_EQ(GuildPVPDayEnd(GuildPVPDayStart(text::DateTime(2026, 12, 18, 2, 30))),
            text::DateTime(2026, 12, 18, 5, 0));
  EXPECT_EQ(GuildPVPDayEnd(GuildPVPDayStart(text::DateTime(2026, 12, 18, 3, 30))),
            text::DateTime(2026, 12, 19, 5, 0));
}

// The sum is halved and the remainder dropped: 50 + 51 = 101 gives 50, and 1 + 0 gives 0.
TEST(GuildPVPRules, HealthMultipleIsHalfOfBothLevels) {
  EXPECT_EQ(GuildPVPHealthMultiple(60, 50), 55);
  EXPECT_EQ(GuildPVPHealthMultiple(50, 51), 50);
  EXPECT_EQ(GuildPVPHealthMultiple(1, 0), 0);
}

}  // namespace
}  // namespace game
