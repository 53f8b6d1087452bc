#pragma once

#include <string>
#include <vector>

#include "platform/ui/screen.h"

namespace support {

// The windows drawn over the one that holds `widget`: the shown panels with a layout of their own that lie on
// the canvases' top level after it. The canvas of toasts and touch sparkles takes no input, and is left out.
inline std::vector<std::string> WindowsOver(const ui::Widget& widget) {
  const ui::Widget* window = &widget;
  while (window->parent() && window->parent()->kind() != ui::Kind::Canvas) window = window->parent();
  std::vector<std::string> over;
  bool after = false;
  for (const ui::Canvas* canvas : ui::TheScreen().canvases()) {
    if (!canvas->enabled || canvas->name() == "notice") continue;
    for (const ui::Widget* child : canvas->children()) {
      const auto* panel = dynamic_cast<const ui::Panel*>(child);
      if (after && panel && child->visible() && !panel->layout.empty()) over.push_back(child->Path());
      after = after || child == window;
    }
  }
  return over;
}

}  // namespace support
