#pragma once

#include "platform/engine/object.h"

namespace engine {
class BoxTrigger;
class SoundSource;
}  // namespace engine

namespace game {

struct SkillLook;

// Sends a volume straight ahead, which strikes every enemy it touches, once for each contact.
class HitSkill final : public engine::Component {
 public:
  explicit HitSkill(const SkillLook& look);

  void Init();
  void End();
  void Shake();

  // Seconds before it sets off; of its flight; and into the flight at which the camera shakes.
  float delay, time, cameraShakeTime;
  float speed, knockBack;
  int currentSkill;
  // It is flying.
  bool init = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  engine::BoxTrigger& trigger;
  engine::SoundSource& audio;
  // The start or the end of the flight, whichever comes next.
  engine::RoutineHandle pending_;
};

}  // namespace game
