#pragma once

#include <string>
#include <vector>

#include "platform/engine/maths.h"

namespace game {

// The pictures and colours of items, pets and abilities, from content/settings/inventory.json. Reach them
// through `InventoryManager::instance()`.
struct ItemPalette {
  ItemPalette();

  // By grade: a tile's background, a small emblem, and the colour of a name.
  std::vector<std::string> background_Images;
  std::vector<std::string> grade_Images;
  std::vector<engine::Color> grade_Colors;
  // By the number of potential lines - 1.
  std::vector<engine::Color> potencial_Colors;
  // By ability kind - 1.
  std::vector<std::string> status_Images;
  // By step - 1.
  std::vector<std::string> magicGrant_Images;
  // The glow behind the icon of a piece with a property, by property - 1.
  std::vector<std::string> outlineMaterial;

  // For a refusal, and for a success.
  std::string lockSound, unlockSound;
};

}  // namespace game
