#pragma once

#include "platform/engine/object.h"

namespace game {

// UNBUILT: only what others call.
struct PotionShortcuts {
  bool Stocked() const { return false; }
};

class PotionManager : public engine::Manager<PotionManager> {
 public:
  static constexpr int kHealth = 0, kMana = 1;

  void PotionUse(int /*code*/) {}
  void RefreshCount() {}

  PotionShortcuts healthShortcuts, manaShortcuts;
};

}  // namespace game
