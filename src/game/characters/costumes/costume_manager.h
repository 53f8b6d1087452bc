#pragma once

#include "platform/engine/object.h"

namespace game {

// The wardrobe.
class CostumeManager : public engine::Manager<CostumeManager> {
 public:
  // Called by the costume table once it has loaded.
  void Init() {}                         // UNBUILT
  bool IsOpen() const { return false; }  // UNBUILT
};

}  // namespace game
