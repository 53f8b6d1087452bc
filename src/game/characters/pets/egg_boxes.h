#pragma once

#include <vector>

#include "game/inventory/materials.h"

// Which eggs an egg box gives.
namespace game {

struct ErcItem_info;

inline constexpr int kEggRolls = 1001;

// So many of the `kEggRolls` rolls give one of these themes, each as likely as the other.
struct EggBand {
  int rolls = 0;
  std::vector<int> themes;
};

// From the lowest rolls up. None for an item that is no egg box.
std::vector<EggBand> EggBands(const ErcItem_info& box);
std::vector<Materials> DrawEggs(const ErcItem_info& box, int count);

}  // namespace game
