#pragma once

#include "platform/engine/object.h"

namespace game {

// The arena.
// UNBUILT: only what others use.
class PVPManager : public engine::Manager<PVPManager> {
 public:
  void Open() {}

  // It is looking for one opponent after another by itself.
  bool autoMatching = false;
};

}  // namespace game
