#pragma once

#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The handle that is slid to the right to leave the power-save screen. It is a joystick of which only the
// sideways push counts: so it springs back when it is let go, and the right arrow key works it too.
class DragHandler : public engine::Component {
 public:
  // The handle's way at a full push, and the point beyond which the screen is left.
  static constexpr float kTravel = 200;
  static constexpr float kThreshold = 180;

  DragHandler(ui::Widget& parent, engine::Action onCleared)
      : handle(parent, "handle"), onCleared_(std::move(onCleared)) {}

  // Puts it back at its start, ready for another slide.
  void Reset();

  // It has been slid far enough, and ignores dragging.
  bool saveModeClear = false;

 private:
  void OnFrame() override;

  ui::Joystick handle;
  engine::Action onCleared_;
};

}  // namespace game
