#pragma once

#include "platform/engine/object.h"
#include "platform/ui/widget.h"

namespace game {

// The lobby of the EXP dungeon.
// UNBUILT: only what others call.
class ExpDungeonManager : public engine::Manager<ExpDungeonManager> {
 public:
  // The hand that points at its entry in the main menu.
  engine::Handle<ui::Widget> menuIconTutorial;
};

}  // namespace game
