#pragma once

#include "game/world/modes/dungeon_manager.h"

namespace game {

// A run in the farming field.
// UNBUILT: only the yields, which kills raise.
class FarmingField_Info : public ModeRun {
 public:
  void Exit() override {}
  void PlayerDied() override {}

  std::int64_t expPerMinute = 0;
  int lowMatPerMinute = 0, middleMatPerMinute = 0;
  int lowItemPerMinute = 0, middleItemPerMinute = 0, highItemPerMinute = 0;
  int leafPerMinute = 0;
};

}  // namespace game
