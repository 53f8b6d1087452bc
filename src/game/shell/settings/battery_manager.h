#pragma once

#include "platform/ui/controls.h"

namespace game {

// The battery gauge, laid out by shell/Battery.qml. It reads the battery while it is in sight.
class BatteryManager : public ui::Panel {
 public:
  BatteryManager(ui::Widget& parent, std::string name);

 private:
  engine::Routine Watch();
  void Refresh();

  ui::Image batteryLevelImg{*this, "level"};
  // Shown while the machine does not run on its battery.
  ui::Image batteryStateImg{*this, "state"};
};

}  // namespace game
