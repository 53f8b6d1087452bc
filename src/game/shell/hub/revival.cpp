#include "game/shell/hub/game_system.h"

namespace game {

void GameSystem::DeathPopupOpen() { deathPopup.Open(); }

void GameSystem::DeathPopupClose() { deathPopup.Close(); }

void GameSystem::Resurrection(bool town, float hpRatio) { Start(Revive(town, hpRatio)); }

engine::Routine GameSystem::Revive(bool, float) {
  co_return;  // UNBUILT
}

}  // namespace game
