/*
 * Converts between a count of milliseconds and fixed-width ISO 8601 text in UTC. Parsing picks the
 * numbers out by position without judging them, then leans on the writer: a text is accepted only
 * if formatting the parsed time gives it back unchanged.
 */
#include "platform/backend/iso_time.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>

namespace backend {

using namespace std::chrono;

UnixMillis SystemTime() {
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string ToIsoTime(UnixMillis time) {
  const sys_time<milliseconds> instant{milliseconds(time)};
  // Rounds toward the past also before 1970, so the time of day is never negative: -1 becomes
  // 1969-12-31T23:59:59.999Z.
  const sys_days midnight = floor<days>(instant);
  const year_month_day date(midnight);
  const hh_mm_ss clock(instant - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count(), clock.subseconds().count());
}

std::optional<UnixMillis> FromIsoTime(std::string_view text) {
  if (text.size() != std::string_view("2024-03-01T16:30:00.000Z").size()) return std::nullopt;
  const auto field = [text](int start, int length) {
    unsigned value = 0;
    std::from_chars(text.data() + start, text.data() + start + length, value);
    return value;
  };
  const year_month_day date(year(field(0, 4)), month(field(5, 2)), day(field(8, 2)));
  // Must come before the conversion to days, which would quietly carry February 30 over into
  // March.
  if (!date.ok()) return std::nullopt;
  // Fields out of range carry over here: 16:30:60.000 becomes 16:31:00.000, which then differs
  // from the text.
  const UnixMillis time = sys_days(date).time_since_epoch().count() * kDay + field(11, 2) * kHour +
                          field(14, 2) * kMinute + field(17, 2) * kSecond + field(20, 3);
  // Writing it again shows up a wrong separator, a stray letter and a 25th hour alike.
  return ToIsoTime(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace backend
