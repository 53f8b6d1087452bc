#pragma once

#include <deque>

#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The last console lines on screen, behind a small button. Only operators get to see it.
class LogConsole : public engine::Manager<LogConsole> {
 public:
  LogConsole();

  void Show() { panel_.Show(); }
  void Add(std::string_view line);

 private:
  void Refresh();

  std::deque<std::string> recent_;

  ui::Canvas canvas_;
  ui::Panel panel_{canvas_, "logConsole", "save/LogConsole.qml", ui::kHidden};
  ui::Text lines_{panel_, "lines", ui::kHidden};
  ui::Button toggle_{panel_, "toggle", [this] { lines_.SetActive(!lines_.active()); }};
};

}  // namespace game
