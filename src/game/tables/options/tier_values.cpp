/*
 * Reads an option's tier values by building each column name from a grade's name.
 */
#include "game/tables/options/tier_values.h"

#include "game/tables/enums.h"
#include "game/tables/sheet_row.h"

namespace game {

TierValues ReadTierValues(const SheetRow& row, std::string_view prefix) {
  TierValues values;
  // The array's length sets the count. With prefix "소환 ", tier 0 reads "소환 C".
  for (int tier = 0; tier < std::ssize(values); ++tier) {
    values[tier] = row.Int(std::string(prefix).append(NameOf(ItemGrade{tier})));
  }
  return values;
}

}  // namespace game
