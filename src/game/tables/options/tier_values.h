#pragma once

#include <array>
#include <string_view>

namespace game {

class SheetRow;

// An option's value in each of its seven tiers, C to SS.
using TierValues = std::array<int, 7>;

// Reads the columns named `prefix` followed by "C" ... "SS".
TierValues ReadTierValues(const SheetRow& row, std::string_view prefix = "");

}  // namespace game
