#pragma once

#include "platform/engine/handle.h"

namespace game {

// The row of a product that is sold for money.
class PurchaseProduct : public engine::Tracked {
 public:
  // Redraws its purchase limit.
  void Refresh() {}  // UNBUILT
};

}  // namespace game
