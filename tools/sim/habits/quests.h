#pragma once

namespace game {
struct Quest;
}

namespace sim {

class Player;

// Whether the player knows how to get on with that quest as it stands.
bool CanAdvance(const game::Quest& quest);

// The blacksmith's errands, each with whether the player can pay for it now.
bool CanReinforce(const game::Quest& quest);
void Reinforce(Player& player, const game::Quest& quest);
bool CanFeedEquipment(const game::Quest& quest);
void FeedEquipment(Player& player, const game::Quest& quest);
bool CanPromote(const game::Quest& quest);
void Promote(Player& player, const game::Quest& quest);

}  // namespace sim
