/*
 * Turns the codes saved on an item into bonuses by looking them up in the option, potential and
 * rune tables. Saved codes reach a table through RowAt, so a code with no row drops out instead of
 * reading past the end. The functions share no state and only read the item and the table
 * singletons.
 */
#include "game/characters/totals/item_bonuses.h"

#include "game/characters/totals/table_lookup.h"
#include "game/inventory/item.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/options/potencial_db.h"
#include "game/tables/options/set_option_db.h"

namespace game {
namespace {

constexpr float kMagicGrantShare = 0.2f;

}  // namespace

std::optional<RateBonus> PropertyBonus(const Item& item) {
  const SetOptionDB::Option* row = RowAt(SetOptionDB::instance().propertyOptions, item.property);
  if (!row) return std::nullopt;
  return RateBonus{row->optionType, ItemDB::GetPropertyValue(item)};
}

std::vector<RateBonus> PotentialBonuses(const Item& item) {
  std::vector<RateBonus> bonuses;
  for (const Item::Option& line : item.potencialOption) {
    // The line's code serves twice, as the row index and as the ability kind, so the table's rows
    // have to stay in enum order.
    const PotencialOptions* row = RowAt(PotencialDB::instance().potencialOptions, line.code);
    if (const int* value = row ? RowAt(row->values, line.value) : nullptr)
      bonuses.push_back({Item_Ability_Type{line.code}, *value});
  }
  return bonuses;
}

std::vector<RateBonus> RuneBonuses(const Item& item) {
  std::vector<RateBonus> bonuses;
  for (const std::int64_t cell : item.rune) {
    // Rune codes start at kFirstRune. A cell below it gives a negative index, which RowAt answers
    // with null, so the cell is skipped.
    if (const Rune_info* row = RowAt(RuneDB::instance().runes_info, cell - Item::kFirstRune))
      bonuses.push_back({row->ability_Type, row->ability});
  }
  return bonuses;
}

float MagicGrantBonus(const Item& item) {
  const std::vector<MainAbility>& abilities = item.item_Info->mainAbilitys;
  // The empty check must come before front(), which is undefined on an empty vector. A grant of 5
  // on a standard ability of 100 gives 5 * 0.2 * 100 = 100.
  if (item.magicGrant <= 0 || abilities.empty()) return 0;
  return static_cast<float>(item.magicGrant) * kMagicGrantShare *
         static_cast<float>(abilities.front().Standard_Ability);
}

}  // namespace game
