/*
 * Holds the league's plain calculations, which keep no state between calls: the record's text
 * form, the bounds of the match day and the health multiple.
 */
#include "game/guild/league/guild_pvp_rules.h"

#include <fmt/format.h>

#include "platform/text/number.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr int kDayTurnsAtHour = 5;
constexpr int kHoursOfThePreviousDay = 3;

}  // namespace

// Parse reads the fields by position and wants exactly four, so the order must match there and the
// stored date must not contain a slash.
std::string GuildPVPRecord::ToText() const {
  return fmt::format("{}/{}/{}/{}", victories, defeats, matches, dayStart.ToStored());
}

GuildPVPRecord GuildPVPRecord::Parse(std::string_view text) {
  const std::vector<std::string> fields = text::Split(text, '/');
  if (fields.size() != 4) throw text::FormatError(fmt::format("\"{}\" is no league record", text));
  GuildPVPRecord record;
  record.victories = text::ParseInt(fields[0]);
  record.defeats = text::ParseInt(fields[1]);
  record.matches = text::ParseInt(fields[2]);
  record.dayStart = text::DateTime::Parse(fields[3]);
  return record;
}

// At 02:30 on the 10th this gives the 9th, whose matches return on the 10th at 05:00; at 03:00 it
// gives the 10th.
text::DateTime GuildPVPDayStart(const text::DateTime& now) {
  const text::DateTime date = now.Date();
  return now.Hour() < kHoursOfThePreviousDay ? date.AddDays(-1) : date;
}

text::DateTime GuildPVPDayEnd(const text::DateTime& dayStart) {
  return dayStart.AddDays(1).AddHours(kDayTurnsAtHour);
}

int GuildPVPHealthMultiple(int ownLevel, int enemyLevel) {
  // The cast drops a half: levels 50 and 51 make 50.5, which becomes 50.
  return static_cast<int>(static_cast<float>(ownLevel + enemyLevel) * 0.5f);
}

}  // namespace game
