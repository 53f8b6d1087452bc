#pragma once

#include "platform/engine/object.h"

namespace game {

// Ends its effect after a time, and may leave it standing where it began instead of following its owner. Add
// it once the object is in its place: that place and its parent become its home.
class EffectController : public engine::Component {
 public:
  // A `time` of 0 lasts until `Disable`. While it plays the object belongs to `effectSpace`, if there is one.
  explicit EffectController(float time = 0, engine::Object* effectSpace = nullptr);

  // Takes it home and switches it off.
  void Disable();

  float time;
  engine::Handle<engine::Object> originalSapce, effectSpace;
  engine::Vec3 StartPosition;
  engine::Quat StartRotation;
  engine::Vec3 StartScale;

 private:
  void OnEnabled() override;
  void GoHome();

  engine::RoutineHandle end_;
};

// A child of `parent` that is switched off: `Restart()` plays the recipe for `time` seconds, with the sound.
engine::Object& AddTimedEffect(engine::Object& parent, std::string_view recipe, float time,
                               std::string sound = {});

}  // namespace game
