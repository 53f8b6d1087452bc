#pragma once

#include <span>
#include <string_view>

// The features that the sensible player is taught to use, each with its gate. A long run that leaves one
// unused while it is open is at fault.
namespace sim {

struct Feature {
  const char* name;
  bool (*open)();
};

std::span<const Feature> Features();
// Whether the gate of that feature is open now. Throws `std::out_of_range` for one that is not listed.
bool Opened(std::string_view feature);
// Whether a worn piece is worth that work of the blacksmith's now (habits/smith.cpp).
bool SmithWorkOpen(std::string_view feature);
// Whether a level-up box is held (habits/smith.cpp).
bool BoxesToUse();
// Whether enough spare pets of one grade are held for a synthesis (habits/pet_growth.cpp).
bool PetsToSynthesize();

}  // namespace sim
