#pragma once

#include "platform/json/value.h"

namespace game {

// A section of content/settings/fighters.json: the fighter template of one-against-one fights.
const json::Value& FighterSettings(std::string_view section);

}  // namespace game
