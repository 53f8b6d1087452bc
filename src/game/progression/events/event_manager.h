#pragma once

#include "platform/engine/object.h"

namespace game {

// The tab of one event.
class EventBase : public engine::Tracked {
 public:
  // Lights its dot when a reward is waiting.
  void AlertCheck() {}  // UNBUILT
};

// The event window.
class EventManager : public engine::Manager<EventManager> {
 public:
  // Called by the event table once it has loaded.
  void Initialized() {}  // UNBUILT
  // The dot of its button in the menu.
  void AlertCheck() {}  // UNBUILT

  std::vector<engine::Handle<EventBase>> Events;
};

}  // namespace game
