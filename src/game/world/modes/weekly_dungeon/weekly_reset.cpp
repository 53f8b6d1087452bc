#include "game/world/modes/weekly_dungeon/weekly_reset.h"

namespace game {
namespace {

constexpr int kDaysInWeek = 7;

}  // namespace

text::DateTime MondayOfWeek(text::DateTime date) {
  // Sunday is the last day of its week, not the first.
  const int sinceMonday = (static_cast<int>(date.Weekday()) + kDaysInWeek - 1) % kDaysInWeek;
  return date.AddDays(-sinceMonday);
}

text::DateTime NextWeeklyReset(text::DateTime today) { return MondayOfWeek(today).AddDays(kDaysInWeek); }

}  // namespace game
