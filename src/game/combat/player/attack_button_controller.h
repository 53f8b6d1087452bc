#pragma once

#include <cstdint>

#include "platform/ui/controls.h"

namespace game {

// The attack button, which also starts a talk with an NPC in reach.
class AttackButtonController : public ui::Button {
 public:
  AttackButtonController(ui::Widget& parent, std::string name);

  // While it is held. A press too short for any frame to see counts for one.
  static bool getButtonDown();

 private:
  std::int64_t pressedFrame_ = -1;
};

}  // namespace game
