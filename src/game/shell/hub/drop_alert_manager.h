#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

// One line of the drop messages, which fades away by itself.
class DropAlert : public ui::Panel {
 public:
  DropAlert(ui::Widget& parent, std::string name) : Panel(parent, std::move(name), ui::kHidden) {}

  void Play(std::string text);

  ui::Text dropText{*this, "dropText"};
};

// The short messages at the side of the field. A new one takes over the oldest line.
class DropAlertManager : public ui::Panel {
 public:
  explicit DropAlertManager(ui::Widget& parent) : Panel(parent, "drops", "shell/DropLines.qml") {}

  void Alert(std::string text);

  static constexpr int kLines = 5;
  // Oldest first.
  ui::List<DropAlert> dropAlerts{*this, "dropAlerts", kLines};
};

}  // namespace game
