#pragma once

#include "platform/engine/object.h"

namespace game {

// The blacksmith's magic-grant tab.
// UNBUILT: only what others call.
class MagicGrantManager : public engine::Manager<MagicGrantManager> {
 public:
  // Redraws the tab for the blacksmith's worked piece.
  void Refresh() {}
};

}  // namespace game
