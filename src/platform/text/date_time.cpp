/*
 * Converts between date texts, calendar fields and the one number that a DateTime holds, its
 * milliseconds since 1970. TryParse runs a Scanner through ReadDate, whose helpers each consume
 * their part, so the order of their calls is the order of the text. Format goes the other way, one
 * run of equal characters at a time. Calendar fields are worked out anew on each call through
 * DayOf. No time zone is stored: only parsing applies an offset.
 */
#include "platform/text/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "platform/text/text.h"

namespace text {
namespace {

namespace chrono = std::chrono;

chrono::sys_days DayOf(DateTime date) {
  // Rounds towards the past, also before 1970: -1 ms belongs to 1969-12-31, where a cut towards
  // zero would give 1970-01-01.
  return chrono::floor<chrono::days>(
      chrono::sys_time<std::chrono::milliseconds>(chrono::milliseconds(date.UnixMilliseconds())));
}

DateTime StartOf(chrono::sys_days day) {
  return DateTime::FromUnixMilliseconds(chrono::milliseconds(day.time_since_epoch()).count());
}

// Reads a date text from left to right.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  bool AtDigit() const { return !AtEnd() && rest_.front() >= '0' && rest_.front() <= '9'; }

  bool Skip(std::string_view word) {
    // A word that does not match consumes nothing, so callers can try alternatives in turn.
    if (!rest_.starts_with(word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  void SkipSpaces() {
    while (Skip(" ")) {
    }
  }

  std::string Digits(std::size_t most) {
    std::string digits;
    for (; AtDigit() && digits.size() < most; rest_.remove_prefix(1)) digits += rest_.front();
    return digits;
  }

  int Number(std::size_t mostDigits) { return ParseInt(Digits(mostDigits)); }

 private:
  std::string_view rest_;
};

int NumberAfterDateSeparator(Scanner& scanner) {
  // The two separators of a date are read independently and need not be the same.
  if (!scanner.Skip("-") && !scanner.Skip("/") && !scanner.Skip(".")) throw FormatError("no separator");
  return scanner.Number(2);
}

// The hour at which the half of the day named by "AM" or "PM" starts.
std::optional<int> ReadHalfOfDay(Scanner& scanner) {
  // Stays empty when neither word follows, which tells a 24-hour time from "AM", whose start is 0.
  scanner.SkipSpaces();
  std::optional<int> start;
  if (scanner.Skip("AM")) {
    start = 0;
  } else if (scanner.Skip("PM")) {
    start = 12;
  }
  scanner.SkipSpaces();
  return start;
}

TimeSpan ReadZoneOffset(Scanner& scanner) {
  const int sign = scanner.Skip("+") ? 1 : scanner.Skip("-") ? -1 : 0;
  if (sign == 0) {
    scanner.Skip("Z");
    return {};
  }
  const int hours = scanner.Number(2);
  scanner.Skip(":");
  // The sign covers hours and minutes alike: "-05:30" gives -330 minutes. The colon and the
  // minutes may be absent, so "+09" gives 540.
  return TimeSpan::FromMinutes(sign * (hours * 60 + (scanner.AtDigit() ? scanner.Number(2) : 0)));
}

DateTime ReadDate(Scanner& scanner) {
  const int year = scanner.Number(4);
  const int month = NumberAfterDateSeparator(scanner);
  const int day = NumberAfterDateSeparator(scanner);
  // A date alone means 00:00 of that day.
  if (scanner.AtEnd()) return DateTime(year, month, day);

  if (!scanner.Skip("T") && !scanner.Skip(" ")) throw FormatError("no separator");
  // The stored form has the half of the day before the hour, the sheets have it after the time.
  // The second place is tried only if the first had none.
  std::optional<int> halfOfDay = ReadHalfOfDay(scanner);
  int hour = scanner.Number(2);
  if (!scanner.Skip(":")) throw FormatError("no minutes");
  const int minute = scanner.Number(2);
  const int second = scanner.Skip(":") ? scanner.Number(2) : 0;
  // Padding and cutting to three digits gives milliseconds: ".5" becomes "5000", then 500, and
  // ".123456" becomes 123.
  const int millisecond = scanner.Skip(".") ? ParseInt((scanner.Digits(9) + "000").substr(0, 3)) : 0;
  if (!halfOfDay) halfOfDay = ReadHalfOfDay(scanner);
  if (halfOfDay) {
    if (hour > 12) throw FormatError("no hour of a half day");
    // Hour 12 counts as 0 of its half: 12 AM gives 0, 12 PM gives 12 and 9 PM gives 21.
    hour = *halfOfDay + hour % 12;
  }
  const DateTime local(year, month, day, hour, minute, second);
  // Taking the offset off gives universal time: 09:30+05:30 becomes 04:00. Without an offset the
  // time stays as written.
  return local + TimeSpan::FromMilliseconds(millisecond) - ReadZoneOffset(scanner);
}

// The text for a run of one letter of a date pattern.
std::string FormatField(DateTime date, std::string_view field) {
  const int width = static_cast<int>(field.size());
  switch (field.front()) {
    case 'y':
      return Padded(width <= 2 ? date.Year() % 100 : date.Year(), width);
    case 'M':
      return Padded(date.Month(), width);
    case 'd':
      return Padded(date.Day(), width);
    case 'H':
      return Padded(date.Hour(), width);
    case 'h':
      // Maps 0 to 12, 12 to 12 and 13 to 1.
      return Padded((date.Hour() + 11) % 12 + 1, width);
    case 'm':
      return Padded(date.Minute(), width);
    case 's':
      return Padded(date.Second(), width);
    case 'f':
      // Padded to three digits before the cut, so that 45 ms gives "045" and "ff" takes "04" from
      // it.
      return Padded(date.TimeOfDay().TotalMilliseconds() % 1000, 3).substr(0, width);
    case 't':
      return date.Hour() < 12 ? "AM" : "PM";
    default:
      return std::string(field);
  }
}

}  // namespace

// Rounds to the nearest millisecond: 0.0126 s gives 13 ms. The minutes, hours and days of the
// other factories pass through here too.
TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(std::llround(seconds * kSecond)); }

std::string TimeSpan::ToClock() const {
  const TimeSpan shown = std::max(*this, TimeSpan());
  return fmt::format("{:02}:{:02}:{:02}", shown.milliseconds_ / kHour, shown.Minutes(), shown.Seconds());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The ranges are tested on the plain ints because the chrono types hold narrower numbers, which
  // could turn a wrong month into a valid one. The test date.ok() then refuses days such as 30
  // February.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    throw FormatError(fmt::format("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second));
  }
  *this = StartOf(date).AddSeconds((hour * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  DateTime date;
  date.unixMilliseconds_ = milliseconds;
  return date;
}

DateTime DateTime::Parse(std::string_view text) {
  if (const std::optional<DateTime> date = TryParse(text)) return *date;
  throw FormatError(fmt::format("\"{}\" is not a date", text));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  // Kept in a local because the Scanner only views the text.
  const std::string trimmed = Trim(text);
  Scanner scanner(trimmed);
  try {
    const DateTime date = ReadDate(scanner);
    // Text left over after a complete date makes the whole invalid.
    return scanner.AtEnd() ? std::optional(date) : std::nullopt;
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

// Holds whole seconds only, so milliseconds are lost on the way through a save file. 21:30:05 is
// written as "PM 9:30:05".
std::string DateTime::ToStored() const { return Format("yyyy-MM-dd tt h:mm:ss"); }
// The Z is copied from the pattern and nothing is converted, so the date must already be in
// universal time.
std::string DateTime::ToIso() const { return Format("yyyy-MM-ddTHH:mm:ss.fffZ"); }

std::string DateTime::Format(std::string_view pattern) const {
  std::string formatted;
  while (!pattern.empty()) {
    // For "yyyy-MM" the runs are "yyyy", "-" and "MM". At the last run the search finds nothing
    // and substr takes the rest.
    const std::string_view field = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    formatted += FormatField(*this, field);
    pattern.remove_prefix(field.size());
  }
  return formatted;
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }
int DateTime::Month() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()); }
int DateTime::Day() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()); }
// The chrono encoding counts from Sunday as 0, so the order of DayOfWeek must stay as it is.
DayOfWeek DateTime::Weekday() const { return DayOfWeek(chrono::weekday(DayOf(*this)).c_encoding()); }
DateTime DateTime::Date() const { return StartOf(DayOf(*this)); }

DateTime DateTime::AddMonths(int months) const {
  chrono::year_month_day date = chrono::year_month_day(DayOf(*this)) + chrono::months(months);
  // 2026-01-31 plus one month would be 31 February and becomes 2026-02-28. Going back a month then
  // gives 28 January, not the 31st.
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  return StartOf(date) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
  return FromUnixMilliseconds(unixMilliseconds_ + span.TotalMilliseconds());
}

TimeSpan DateTime::operator-(DateTime earlier) const {
  return TimeSpan::FromMilliseconds(unixMilliseconds_ - earlier.unixMilliseconds_);
}

}  // namespace text
