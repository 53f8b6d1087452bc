/*
 * Pins down the exact texts that the number, string and date helpers give, and the input they
 * refuse. The tests share no state, and the larger ones are tables in which a new case is one more
 * row.
 */
#include "platform/text/text.h"

#include <gmock/gmock.h>

#include "platform/text/date_time.h"

namespace text {
namespace {

using testing::ElementsAre;

TEST(Numbers, RoundTiesAwayFromZeroAndNeverShowMinusZero) {
  // The float 2.675f lies just under 2.675, yet rounds to 2.68: the tie is judged by the short
  // decimal form. Fixed keeps its trailing zeros, while Grouped treats the digits as an upper
  // limit, so 1200.001 with 2 gives "1,200".
  const std::pair<std::string, std::string> cases[] = {
      {Fixed(2.5, 0), "3"},
      {Fixed(-0.5f, 0), "-1"},
      {Fixed(-0.4, 0), "0"},
      {Fixed(2.675f, 2), "2.68"},
      {Fixed(99.995, 2), "100.00"},
      {Fixed(7, 1), "7.0"},
      {Grouped(0), "0"},
      {Grouped(1234567.8), "1,234,568"},
      {Grouped(-999.5), "-1,000"},
      {Grouped(-100), "-100"},
      {Grouped(1e18), "1,000,000,000,000,000,000"},
      {Grouped(1234.5, 2), "1,234.5"},
      {Grouped(1200.001, 2), "1,200"},
      {ToText(0.1f * 3), "0.3"},
      {ToText(0.1 + 0.2), "0.3"},
      {ToText(250.0f), "250"},
      {Padded(7, 2), "07"},
  };
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

TEST(Numbers, ParseOnlyWholeTextsThatFit) {
  EXPECT_EQ(ParseInt(" +42 "), 42);
  EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseFloat("1.5E+02"), 150.0f);
  // 2147483648 is one more than the largest 32-bit int.
  for (const char* bad : {"", "12x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1e999", "1,5"}) EXPECT_THROW(ParseDouble(bad), FormatError) << bad;
}

TEST(Texts, SplitJoinReplaceAndFill) {
  // Empty pieces are kept, including the one after the last separator.
  EXPECT_THAT(Split("a//b/", '/'), ElementsAre("a", "", "b", ""));
  EXPECT_EQ(Join(SplitInts("3/0/5", '/'), "_"), "3_0_5");
  // Text put in is not searched again, or this would never end.
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  // The value filled in for {0} is itself "{1}" and stays as it is, and so does {2}, which has no
  // argument.
  EXPECT_EQ(Fill("{1}: {0} {2}", "{1}", 2.5f), "2.5: {1} {2}");
}

TEST(Texts, MeasureAndRepairUnicode) {
  EXPECT_EQ(Utf16Length("a가😀"), 4);
  // The emoji takes two UTF-16 units, so a limit of 3 would cut it in half; it is dropped whole.
  EXPECT_EQ(Utf16Prefix("a가😀", 3), "a가");
  EXPECT_EQ(ValidUtf8("é가😀"), "é가😀");
  // A cut character, an overlong one and a surrogate.
  for (const char* bad : {"\xEA\xB0", "\xC0\xAF", "\xED\xA0\x80"}) {
    EXPECT_THAT(CodePoints(bad), testing::Each(0xFFFD));
  }
}

TEST(Dates, ReadEveryFormAndWriteTheStoredOne) {
  // Midnight is AM 12 and noon PM 12. Fractions of a second are cut, not rounded, and offsets are
  // taken off: 03:00 at +09:00 is 18:00 UTC on the day before.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-18 AM 12:00:00", "2026-12-18 AM 12:00:00"},
      {"2026-12-18 PM 12:05:09", "2026-12-18 PM 12:05:09"},
      {"2026-12-18T23:59:59.9999Z", "2026-12-18 PM 11:59:59"},
      {"2027-01-01T03:00:00+09:00", "2026-12-31 PM 6:00:00"},
      {"2026/3/4 9:30 PM", "2026-03-04 PM 9:30:00"},
      {"2028-02-29", "2028-02-29 AM 12:00:00"},
  };
  for (const auto& [given, stored] : cases) EXPECT_EQ(DateTime::Parse(given).ToStored(), stored);
  EXPECT_EQ(DateTime::Parse(DateTime().ToStored()), DateTime());
  EXPECT_EQ(DateTime::Parse("1970-01-01T00:00:01.25Z").ToIso(), "1970-01-01T00:00:01.250Z");
  for (const char* bad :
       {"", "soon", "2027-02-29", "2026-12-18 24:00", "2026-12-18 PM 13:00", "2026-12-18x"}) {
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
  }
}

TEST(Dates, CalendarArithmetic) {
  const DateTime date(2027, 1, 31, 15, 30);
  EXPECT_EQ(date.Weekday(), DayOfWeek::Sunday);
  // There is no 31 February, so the day falls back to the month's last.
  EXPECT_EQ(date.AddMonths(1), DateTime(2027, 2, 28, 15, 30));
  // Date drops the time, so this runs from 31 January 15:30 to 2 February 00:00, which is 32 hours
  // and 30 minutes.
  const TimeSpan left = date.Date().AddDays(2) - date;
  EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes()), std::tuple(1, 8, 30));
  EXPECT_EQ(left.ToClock(), "32:30:00");
}

}  // namespace
}  // namespace text
