#pragma once

#include "platform/engine/object.h"

namespace game {

// The account leaderboards' window.
// UNBUILT: only what others read.
class RankingManager : public engine::Manager<RankingManager> {
 public:
  // The player's place on the family combat-power board; 0 until it is known.
  int myRank = 0;
};

}  // namespace game
