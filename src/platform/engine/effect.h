#pragma once

#include "platform/engine/listed.h"

namespace engine {

// Plays a recipe of content/effects (docs/art.md) at its object, from the start each time the object is
// switched on. It is only a picture: the view works it out from the time, so it costs nothing without a
// screen.
class Effect : public Listed<Effect> {
 public:
  // Throws when there is no such recipe.
  explicit Effect(std::string_view recipe);
  static bool Exists(std::string_view recipe);

  const std::string& recipe() const { return recipe_; }
  // Seconds since it was switched on.
  float age() const { return static_cast<float>(GameTime() - startTime_); }
  // Differs for every start of every effect, so that no two look quite the same.
  int run() const { return run_; }

  Color tint;
  // As `Model::joint`.
  std::string joint;

 private:
  void OnEnabled() override;

  std::string recipe_;
  double startTime_ = 0;
  int run_ = 0;
};

// A child of `parent`, named like the recipe, that is switched off: `Restart()` plays it.
Object& AddEffect(Object& parent, std::string_view recipe, Vec3 localPosition = Vec3(0));
// Plays a recipe once at a place in the active scene, and removes it after `seconds`.
Effect& PlayEffect(std::string_view recipe, Vec3 position, float seconds = 2);

}  // namespace engine
