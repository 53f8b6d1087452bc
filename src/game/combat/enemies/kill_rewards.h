#pragma once

namespace game {

class EnemyController;

// Pays for an enemy that has just died, by where that happened: experience, drops and counts on a field and
// in the farming field; in any other mode the mode is told. The bonuses are always the player's, whoever
// struck.
void PayKill(const EnemyController& enemy);

}  // namespace game
