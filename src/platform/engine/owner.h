#pragma once

#include <functional>
#include <string>

#include "platform/engine/handle.h"
#include "platform/engine/maths.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween.h"

namespace engine {

using Action = std::function<void()>;

// What objects, components and widgets have in common: routines, timers and tweens that end with them.
class Owner : public Tracked {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() = default;

  // Runs the routine up to its first wait at once. Switching the owner off stops it.
  RoutineHandle Start(Routine routine);
  void StopRoutines() { ++routineEpoch_; }

  // Timers, on game time. Unlike routines they go on while the owner is switched off.
  RoutineHandle After(double seconds, Action action);
  RoutineHandle Every(double seconds, Action action);

  // Tweens. `value` must live as long as this owner: a field of it, or of one of its widgets or objects.
  // `To` starts from what the value is when the tween begins to move.
  Tween To(float& value, float target, float seconds);
  Tween To(Vec2& value, Vec2 target, float seconds);
  Tween To(Vec3& value, Vec3 target, float seconds);
  Tween To(Color& value, Color target, float seconds);
  // Sets the value to `start` now, and moves it back to what it was.
  template <class T>
  Tween From(T& value, std::type_identity_t<T> start, float seconds) {
    return To(value, std::exchange(value, start), seconds);
  }
  // A damped swing, and a jitter, that end where they began. They add to whatever else moves the value.
  Tween Punch(Vec2& value, Vec2 amount, float seconds);
  Tween Punch(Vec3& value, Vec3 amount, float seconds);
  Tween Shake(Vec2& value, Vec2 amount, float seconds);
  Tween Shake(Vec3& value, Vec3 amount, float seconds);
  // Reveals `whole` letter by letter; markup tags appear at once.
  Tween Typewriter(std::string& value, std::string whole, float seconds);
  // Calls `apply` each frame with the eased progress, 0 to 1.
  Tween Animate(float seconds, std::function<void(float)> apply);
  // An empty sequence, to be filled with `Tween::Then`.
  Tween Sequence();
  void KillTweens() { ++tweenEpoch_; }

 private:
  friend class Scheduler;
  friend struct RoutineState;
  friend struct TweenState;

  // Whatever was started under an earlier epoch has been stopped.
  int routineEpoch_ = 0;
  int tweenEpoch_ = 0;
};

}  // namespace engine
