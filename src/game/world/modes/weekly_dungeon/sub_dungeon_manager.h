#pragma once

#include "platform/engine/object.h"

namespace game {

// The lobby of the weekly dungeon.
// UNBUILT: only what others call.
class SubDungeonManager : public engine::Manager<SubDungeonManager> {
 public:
  void Open() {}
  void AlertRefresh() {}
  void TicketRefresh() {}
};

}  // namespace game
