#pragma once

#include "platform/engine/object.h"

namespace game {

// The crafting window.
// UNBUILT: only what others call.
class MakingManager : public engine::Manager<MakingManager> {
 public:
  bool IsOpen() const { return false; }
  void Close() {}
};

}  // namespace game
