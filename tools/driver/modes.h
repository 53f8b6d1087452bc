#pragma once

#include "driver/game.h"

// Short ways through the dungeon modes, for tests and pictures.
namespace driver {

// Through the main menu.
void OpenLobby(Game& game, const std::string& entry);
// Opens the lobby, taps `button`, and waits until the character may move.
void EnterMode(Game& game, const std::string& entry, std::string_view button);
// Fells every enemy that appears.
void KillUntil(Game& game, const std::function<bool()>& condition, double seconds = 60);
void WaitForField(Game& game);

}  // namespace driver
