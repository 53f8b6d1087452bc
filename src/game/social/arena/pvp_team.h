#pragma once

#include <vector>

#include "platform/engine/handle.h"

namespace game {

class PVPController;

// The side of a one-against-one fighter: the player's, or the opponent's.
enum class PVPTeam { RED, BLUE };

using PVPTeamList = std::vector<engine::Handle<PVPController>>;

}  // namespace game
