#pragma once

#include <vector>

#include "game/tables/enums.h"

namespace game {

struct Quest;

// The quests of that type that are in progress: the current main quest first, then the side quests.
std::vector<Quest*> RunningQuests(Quest_Type type);

}  // namespace game
