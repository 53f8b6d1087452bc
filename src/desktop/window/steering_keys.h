#pragma once

#include <set>

#include "platform/engine/handle.h"

namespace ui {
class Joystick;
class Screen;
}  // namespace ui

namespace desktop {

// Lets WASD and the arrow keys push whichever joystick a finger could reach.
class SteeringKeys {
 public:
  void Press(int key) { held_.insert(key); }
  void Release(int key) { held_.erase(key); }
  void ReleaseAll() { held_.clear(); }

  // Posts the push, or the end of it, for the next step.
  void Steer(ui::Screen& screen);

 private:
  std::set<int> held_;
  engine::Handle<ui::Joystick> pushed_;
};

}  // namespace desktop
