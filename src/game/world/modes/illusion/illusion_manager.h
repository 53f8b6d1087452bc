#pragma once

#include "platform/engine/object.h"

namespace game {

// The lobby of the Illusion barrier.
// UNBUILT: only what others call.
class IllusionManager : public engine::Manager<IllusionManager> {
 public:
  void Open() {}
  void AlertRefresh() {}
  void TicketRefresh() {}
};

}  // namespace game
