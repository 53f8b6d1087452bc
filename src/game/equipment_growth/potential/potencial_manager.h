#pragma once

#include "platform/engine/object.h"

namespace game {

// The blacksmith's potential tab.
// UNBUILT: only what others call.
class PotencialManager : public engine::Manager<PotencialManager> {
 public:
  // Redraws the tab for the blacksmith's worked piece.
  void Refresh() {}
};

}  // namespace game
