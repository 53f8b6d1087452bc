#pragma once

#include "platform/engine/object.h"

namespace game {

// The blacksmith's appearance tab.
// UNBUILT: only what others call.
class AppearanceManager : public engine::Manager<AppearanceManager> {
 public:
  // Redraws the tab for the blacksmith's worked piece.
  void Refresh() {}
};

}  // namespace game
