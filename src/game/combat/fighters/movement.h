#pragma once

#include "platform/engine/object.h"

// How every actor turns and steps in one frame.
namespace game {

// Turns `rate` times the frame's length of the way. Height is ignored.
inline void TurnAlong(engine::Object& actor, engine::Vec3 direction, float rate) {
  constexpr float kNoDirection = 1e-10f;
  direction = engine::Flat(direction);
  if (engine::SquaredLength(direction) < kNoDirection) return;
  actor.SetRotation(
      engine::Slerp(actor.rotation(), engine::LookRotation(direction), rate * engine::DeltaTime()));
}

inline void TurnTowards(engine::Object& actor, engine::Vec3 point, float rate) {
  TurnAlong(actor, point - actor.position(), rate);
}

inline void StepForward(engine::Object& actor, float speed) {
  actor.SetPosition(actor.position() + actor.forward() * (speed * engine::DeltaTime()));
}

inline float DistanceBetween(const engine::Component& one, const engine::Component& other) {
  return engine::Distance(one.object().position(), other.object().position());
}

// The factor on the turning rate for anything but following a path.
inline constexpr float kQuickTurn = 3;

}  // namespace game
