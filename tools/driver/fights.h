#pragma once

#include "driver/game.h"

// Short roads into a fight, for tests and pictures.
namespace driver {

// Takes the character to the middle of that field's enemies.
void GoToField(Game& game, int mapCode);
// Writes the files of another character of the family, and lists it.
void AddRelative(Game& game, int slot, int playerClass, int level);

}  // namespace driver
