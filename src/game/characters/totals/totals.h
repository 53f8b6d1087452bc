#pragma once

#include <array>
#include <cstdint>

#include "game/tables/enums.h"

namespace game {

// A character's abilities, by `Item_Ability_Type`.
using Totals = std::array<std::int64_t, kMemberCount<Item_Ability_Type>>;

// Strength, agility, wisdom, luck, vitality and mana.
NAMED_ENUM(Status_Type, 힘, 민첩, 지혜, 행운, 체력, 마나)
// Stat points, by `Status_Type`.
using StatPoints = std::array<int, kMemberCount<Status_Type>>;

}  // namespace game
