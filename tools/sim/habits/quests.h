#pragma once

namespace game {
struct Quest;
}

namespace sim {

// Whether the player knows how to get on with that quest as it stands.
bool CanAdvance(const game::Quest& quest);

}  // namespace sim
