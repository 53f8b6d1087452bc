#pragma once

#include "platform/engine/object.h"

namespace game {

// A lasting effect on the skill book's stage: it drifts to a target, and ends after a time. Its object must
// carry an `EffectController`.
class SkillViewTrigger : public engine::Component {
 public:
  void ImmediatelyShutdown();

  // Metres a frame.
  float moveSpeed = 0;
  float time = 0;
  engine::Handle<engine::Object> target;

 private:
  void OnEnabled() override;
  void OnFrame() override;

  engine::RoutineHandle end_;
};

}  // namespace game
