#pragma once

#include "platform/engine/object.h"

namespace game {

// The equipment summon.
// UNBUILT: only what others call.
class ItemSpawnManager : public engine::Manager<ItemSpawnManager> {
 public:
  void Open() {}
  void AlertRefresh() {}
};

}  // namespace game
