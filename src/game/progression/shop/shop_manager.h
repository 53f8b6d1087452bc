#pragma once

#include "platform/engine/object.h"

namespace game {

// The shop window.
class ShopManager : public engine::Manager<ShopManager> {
 public:
  // Called by the shop table once it has loaded.
  void Initialized() {}  // UNBUILT
};

}  // namespace game
