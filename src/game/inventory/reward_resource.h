#pragma once

#include "platform/ui/controls.h"

namespace game {

// A currency's amount in a result pop-up: the line, which shows or hides as one, and its count.
class Reward_Resource : public ui::Panel {
 public:
  using Panel::Panel;

  ui::Text t_Count{*this, "t_Count"};
};

}  // namespace game
