#pragma once

#include "platform/ui/controls.h"

namespace game {

// One main ability of the worked piece: now, and after the tab's change.
struct SmithOptionRow : ui::Panel {
  SmithOptionRow(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {}

  ui::Image prevIcon{*this, "prevIcon"};
  ui::Text t_Prev{*this, "t_Prev"};
  ui::Image nextIcon{*this, "nextIcon"};
  ui::Text t_Next{*this, "t_Next"};
};

}  // namespace game
