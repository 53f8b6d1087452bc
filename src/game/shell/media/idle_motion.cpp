/*
 * Moves objects frame by frame: AutoRotary adds a small turn to the present rotation, while
 * Rulemovement computes its place afresh from the game time.
 */
#include "game/shell/media/idle_motion.h"

namespace game {
namespace {

// Runs from 0 up to `length` and back down.
float PingPong(double travelled, float length) {
  // A zero length would make fmod return NaN.
  if (length <= 0) return 0;
  // With length 2, travelling 1 gives 1, 2 gives 2, 3 gives 1 again and 4 gives 0.
  return static_cast<float>(length - std::abs(std::fmod(std::abs(travelled), 2.0 * length) - length));
}

}  // namespace

void AutoRotary::OnFrame() {
  object().localRotation =
      glm::normalize(object().localRotation * engine::Euler(vector * engine::DeltaTime()));
}

void Rulemovement::OnFrame() {
  const double time = engine::GameTime();
  object().SetPosition(
      oldPostion + engine::Vec3{PingPong(time * x_speed, x_length), PingPong(time * y_speed, y_length), 0});
}

}  // namespace game
