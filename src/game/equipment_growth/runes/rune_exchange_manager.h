#pragma once

#include "platform/engine/object.h"

namespace game {

// The blacksmith's rune exchange tab.
// UNBUILT: only what others call.
class RuneExchangeManager : public engine::Manager<RuneExchangeManager> {
 public:
  // Redraws the tab for the blacksmith's worked piece.
  void Refresh() {}
  // Leaves the tab: clears both runes and closes the keypad.
  void Clear() {}
};

}  // namespace game
