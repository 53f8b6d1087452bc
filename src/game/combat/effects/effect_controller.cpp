/*
 * Plays an effect for a set time and then puts it back in the place it held when the component was
 * made. Enabling starts the clock and can move the object under another parent; the clock, or a
 * caller, ends it through `Disable`, which switches it off before taking it home.
 */
#include "game/combat/effects/effect_controller.h"

#include "game/shell/media/sound_players.h"
#include "platform/engine/effect.h"

namespace game {

EffectController::EffectController(float time, engine::Object* effectSpace)
    : time(time),
      originalSapce(object().parent()),
      effectSpace(effectSpace),
      StartPosition(object().localPosition),
      StartRotation(object().localRotation),
      StartScale(object().localScale) {}

void EffectController::OnEnabled() {
  if (effectSpace) {
    // Still away when it was switched off without `Disable`: its starting place is restored before
    // it moves out again.
    if (originalSapce != object().parent()) GoHome();
    object().SetParent(*effectSpace);
  }
  // A clock left from an earlier start would cut this one short.
  end_.Stop();
  if (time > 0) end_ = After(time, [this] { Disable(); });
}

void EffectController::Disable() {
  end_.Stop();
  object().SetActive(false);
  GoHome();
}

void EffectController::GoHome() {
  if (!originalSapce) return;
  if (originalSapce != object().parent()) object().SetParent(*originalSapce, false);
  object().localPosition = StartPosition;
  object().localRotation = StartRotation;
  object().localScale = StartScale;
}

engine::Object& AddTimedEffect(engine::Object& parent, std::string_view recipe, float time,
                               std::string sound) {
  engine::Object& effect = engine::AddEffect(parent, recipe);
  effect.Add<EffectController>(time);
  if (!sound.empty()) effect.Add<SoundController>(std::move(sound));
  return effect;
}

}  // namespace game
