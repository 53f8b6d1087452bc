#pragma once

#include "platform/engine/object.h"

namespace game {

// The event window.
class EventManager : public engine::Manager<EventManager> {
 public:
  // Called by the event table once it has loaded.
  void Initialized() {}  // UNBUILT
};

}  // namespace game
