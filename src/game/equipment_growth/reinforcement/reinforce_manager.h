#pragma once

#include "platform/engine/object.h"

namespace game {

class Item;

// The reinforcement tab of the blacksmith.
// UNBUILT: only what others call.
class ReinforceManager : public engine::Manager<ReinforceManager> {
 public:
  // Raises the piece straight to `step` for the costs of every step between, or refuses with a toast.
  bool AutoReinforce(Item& /*piece*/, int /*step*/) { return false; }
};

}  // namespace game
