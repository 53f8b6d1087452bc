#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// A length of time, exact to the millisecond.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) { return TimeSpan(milliseconds); }
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  std::int64_t TotalMilliseconds() const { return milliseconds_; }
  double TotalSeconds() const { return static_cast<double>(milliseconds_) / kSecond; }
  double TotalMinutes() const { return static_cast<double>(milliseconds_) / kMinute; }
  double TotalHours() const { return static_cast<double>(milliseconds_) / kHour; }
  double TotalDays() const { return static_cast<double>(milliseconds_) / kDay; }

  // The components, each cut towards zero: 26 hours have 1 day and 2 hours.
  int Days() const { return static_cast<int>(milliseconds_ / kDay); }
  int Hours() const { return static_cast<int>(milliseconds_ % kDay / kHour); }
  int Minutes() const { return static_cast<int>(milliseconds_ % kHour / kMinute); }
  int Seconds() const { return static_cast<int>(milliseconds_ % kMinute / kSecond); }

  // "HH:mm:ss" for a countdown: the hours run on past 23, and a negative span shows as zero.
  std::string ToClock() const;

  TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds_ + other.milliseconds_); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(milliseconds_ - other.milliseconds_); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr std::int64_t kSecond = 1000;
  static constexpr std::int64_t kMinute = 60 * kSecond;
  static constexpr std::int64_t kHour = 60 * kMinute;
  static constexpr std::int64_t kDay = 24 * kHour;

  constexpr explicit TimeSpan(std::int64_t milliseconds) : milliseconds_(milliseconds) {}

  std::int64_t milliseconds_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and a time of day. It carries no time zone: the code that holds one knows which it is in.
class DateTime {
 public:
  // The minimum date, 0001-01-01 00:00, which stands for "never".
  constexpr DateTime() = default;
  // Throws `FormatError` for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

  // Reads the stored form, ISO 8601 (an offset is taken off, which gives universal time) and the dates of the
  // sheets: "2026-12-18", "2026-12-18 9:30", "2026/12/18 9:30:00 PM". `Parse` throws `FormatError`.
  static DateTime Parse(std::string_view text);
  static std::optional<DateTime> TryParse(std::string_view text);

  // The form that save files hold, "yyyy-MM-dd tt h:mm:ss": "2026-12-18 AM 12:00:00".
  std::string ToStored() const;
  // ISO 8601, for a date in universal time: "2026-12-18T00:00:00.000Z".
  std::string ToIso() const;
  // Knows yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, fff and tt; all else is copied.
  std::string Format(std::string_view pattern) const;
  std::int64_t UnixMilliseconds() const { return unixMilliseconds_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  DayOfWeek Weekday() const;
  // The same day at 00:00.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  // A day that the new month lacks becomes its last day.
  DateTime AddMonths(int months) const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
  TimeSpan operator-(DateTime earlier) const;
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t unixMilliseconds_ = -62'135'596'800'000;
};

}  // namespace text
