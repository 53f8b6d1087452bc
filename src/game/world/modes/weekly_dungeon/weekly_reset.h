#pragma once

#include "platform/text/date_time.h"

namespace game {

// The Monday, at the time of day of `date`, of the week that holds it. Weeks run from Monday to Sunday.
text::DateTime MondayOfWeek(text::DateTime date);

// The day on which the stages go back to the first: the Monday after the week of `today`.
text::DateTime NextWeeklyReset(text::DateTime today);

}  // namespace game
