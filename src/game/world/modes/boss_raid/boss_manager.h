#pragma once

#include "platform/engine/object.h"

namespace game {

// The lobby of the boss raid.
// UNBUILT: only what others call.
class BossManager : public engine::Manager<BossManager> {
 public:
  void Open() {}
  void SelectBoss(int /*bossCode*/) {}
  bool IsOpen() const { return false; }
  void AlertRefresh() {}
  void TicketRefresh() {}
};

}  // namespace game
