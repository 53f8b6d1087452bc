#pragma once

#include "platform/engine/object.h"

namespace game {

// The blacksmith's property tab.
// UNBUILT: only what others call.
class PropertyManager : public engine::Manager<PropertyManager> {
 public:
  // Redraws the tab for the blacksmith's worked piece.
  void Refresh() {}
};

}  // namespace game
