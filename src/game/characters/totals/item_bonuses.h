#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/tables/enums.h"

// What a piece of equipment gives beyond its main abilities. The totals and its combat power both read it
// here, so both skip the same lines: those whose saved code lies outside its table.
namespace game {

class Item;

// Per mille.
struct RateBonus {
  Item_Ability_Type kind{};
  std::int64_t value = 0;
};

std::optional<RateBonus> PropertyBonus(const Item& item);
std::vector<RateBonus> PotentialBonuses(const Item& item);
std::vector<RateBonus> RuneBonuses(const Item& item);
// What the magic grant adds to the first main ability, before it is cut to a whole number. 0 without one.
float MagicGrantBonus(const Item& item);

}  // namespace game
