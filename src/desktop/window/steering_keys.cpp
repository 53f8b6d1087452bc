/*
 * Turns the held movement keys into a push on a joystick. `Steer` reads the keys as an axis, looks
 * for the first reachable joystick, and posts the move to the screen, with `pushed_` recording
 * which joystick a later call has to release.
 */
#include "desktop/window/steering_keys.h"

#include <QtCore/qnamespace.h>

#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace desktop {
namespace {

ui::Joystick* ReachableJoystick(const ui::Screen& screen) {
  for (ui::Control* control : screen.ReachableControls()) {
    if (control->kind() == ui::Kind::Joystick) return static_cast<ui::Joystick*>(control);
  }
  return nullptr;
}

}  // namespace

void SteeringKeys::Steer(ui::Screen& screen) {
  const auto down = [this](int letter, int arrow) { return held_.contains(letter) || held_.contains(arrow); };
  const ui::Vec2 axis(down(Qt::Key_D, Qt::Key_Right) - down(Qt::Key_A, Qt::Key_Left),
                      down(Qt::Key_W, Qt::Key_Up) - down(Qt::Key_S, Qt::Key_Down));
  const engine::Handle<ui::Joystick> joystick = axis == ui::Vec2(0) ? nullptr : ReachableJoystick(screen);
  if (!joystick && !pushed_) return;
  // `pushed_` changes here, at the time of posting, while the posted call keeps the old joystick
  // in `before` and releases it.
  screen.Post([before = std::exchange(pushed_, joystick), joystick, axis] {
    if (before && before != joystick) before->Release();
    if (joystick && joystick->visible()) joystick->Move(axis);
  });
}

}  // namespace desktop
