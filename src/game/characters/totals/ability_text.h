#pragma once

#include <span>
#include <string>

#include "game/characters/totals/totals.h"

// How an ability kind is shown wherever it is listed.
namespace game {

std::string AbilityIcon(Item_Ability_Type kind);
std::string AbilityName(Item_Ability_Type kind);

// Health and mana regeneration are shown as the amount that comes back, not as a rate.
bool IsRegeneration(Item_Ability_Type kind);
float RegeneratedAmount(std::span<const std::int64_t> totals, Item_Ability_Type kind);

}  // namespace game
