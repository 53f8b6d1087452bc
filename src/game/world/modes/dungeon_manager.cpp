#include "game/world/modes/dungeon_manager.h"

#include "game/shell/hub.h"

namespace game {

DungeonManager::DungeonManager() : modeHud(MainScreen(), "mode", "world/ModeExit.qml") {}

void DungeonManager::EnemyKill(bool boss) {
  if (run) run->KillCount(boss);
}

void DungeonManager::DungeonExit() {
  if (run) run->Exit();
}

void DungeonManager::PlayerDied() {
  exitButton.Hide();
  if (run) run->PlayerDied();
}

}  // namespace game
