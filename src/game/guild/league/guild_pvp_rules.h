#pragma once

#include <string>
#include <string_view>

#include "platform/text/date_time.h"

namespace game {

// The player's guild league season and the day's matches, as "GuildPVPRecord" holds them: wins, losses, the
// matches of the day and the day's start, joined by "/".
struct GuildPVPRecord {
  int victories = 0;
  int defeats = 0;
  int matches = 0;
  text::DateTime dayStart;

  std::string ToText() const;
  // Throws for a text that is not a record.
  static GuildPVPRecord Parse(std::string_view text);
};

// The league's match day starts at 05:00, yet only the hours 0 to 2 of a date belong to the day before.
text::DateTime GuildPVPDayStart(const text::DateTime& now);
// When the matches counted since `dayStart` come back: the next day at 05:00.
text::DateTime GuildPVPDayEnd(const text::DateTime& dayStart);
// The health multiple of both fighters of a league fight: half their levels together, in single precision.
int GuildPVPHealthMultiple(int ownLevel, int enemyLevel);

}  // namespace game
