#pragma once

#include "platform/engine/object.h"

namespace game {

// Promotes a piece to the next grade.
// UNBUILT: only what others call.
class UpgradeManager : public engine::Manager<UpgradeManager> {
 public:
  void Open() {}
};

}  // namespace game
