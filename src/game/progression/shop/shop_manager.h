#pragma once

#include "platform/engine/object.h"

namespace game {

// The shop window.
class ShopManager : public engine::Manager<ShopManager> {
 public:
  // Called by the shop table once it has loaded.
  void Initialized() {}                  // UNBUILT
  void Open() {}                         // UNBUILT
  bool IsOpen() const { return false; }  // UNBUILT
  void SelectTab(int /*tab*/) {}         // UNBUILT

  // Which camera it gives back when it closes.
  bool isSkillCamera = false;
  bool isSubCamera = false;
};

}  // namespace game
