#pragma once

#include "platform/json/value.h"

namespace game {

// A section of content/settings/combat.json.
const json::Value& CombatSettings(std::string_view section);

}  // namespace game
