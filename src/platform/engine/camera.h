#pragma once

#include <optional>

#include "platform/engine/listed.h"

namespace engine {

// Looks along its object's forward, and is switched with `SetEnabled`. The window shows `Camera::Main()`; a
// camera on a `Stage` is shown by a viewport widget.
class Camera : public Listed<Camera> {
 public:
  enum class Clear { Sky, Color };

  // The live camera of the open world that was enabled last, or null. While there is none the window keeps
  // its last picture, which costs nothing.
  static Camera* Main();

  // Puts its object at `position` within its parent, facing `target` there.
  void Aim(Vec3 position, Vec3 target);
  // Jolts the picture; the object itself stays where it is.
  void Jolt(float metres = 0.22f, float seconds = 0.25f);
  Vec3 joltOffset() const { return joltOffset_; }

  float fieldOfView = 40;  // vertical, in degrees
  float farDistance = 200;
  Clear clear = Clear::Sky;
  Color clearColor = kBlack;  // may be see-through, for a preview on a panel
  // False for a camera that only stands for the interface, and is never the main one.
  bool showsWorld = true;
  // What the picture keeps in sight, if anything: the scenery that stands in front of it, near the line from
  // the camera to it, is seen through.
  std::optional<Vec3> focus;

 private:
  Vec3 joltOffset_{0};
};

// Jolts every live camera of the open world.
void ShakeAll();

}  // namespace engine
