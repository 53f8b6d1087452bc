#pragma once

#include <cstdint>
#include <string>

#include "game/tables/enums.h"
#include "platform/text/date_time.h"

namespace game {

struct ProductInfo;

// When a period that is counted from `today` (a Korean date at 00:00) is over: the next day, the next Monday,
// the first of the next month. A lifetime limit, and none, never end, which gives the earliest date.
text::DateTime NextReset(LimitType type, text::DateTime today);

// "Today 3/5": the purchases left of the period, or the word for no limit.
std::string LimitLine(const ProductInfo& product);

// The gold that one unit of a gold product gives: (1 + a tenth for each main quest done) times the sheet's
// gold, times (1 + a hundredth for each level), in single precision and in this order. Saved balances and the
// prices that players compare follow these roundings.
float GoldPerUnit(int sheetGold, int mainQuest, int level);
// Cut towards zero; what no 64-bit number holds gives the smallest one.
std::int64_t TruncateGold(float gold);

}  // namespace game
