#pragma once

#include <vector>

#include "platform/engine/object.h"

namespace game {

struct Pet;

// The pets, and their window.
// UNBUILT: only what others call.
class PetManager : public engine::Manager<PetManager> {
 public:
  bool IsOpen() const { return false; }

  std::vector<Pet*> havePetList;
};

}  // namespace game
