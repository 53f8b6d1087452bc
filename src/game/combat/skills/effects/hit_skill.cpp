/*
 * Strikes with a trigger box that flies forward from the effect object. Switching the object on
 * plays the sound, waits out the delay and calls `Init`, which opens the box; `OnFrame` then moves
 * it until the timer or a switch-off calls `End`, which shuts it and puts it back.
 */
#include "game/combat/skills/effects/hit_skill.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/effects/skill_area.h"
#include "game/combat/skills/effects/skill_look.h"
#include "platform/engine/sound.h"
#include "platform/engine/trigger.h"

namespace game {
namespace {

constexpr float kHeight = 2, kDepth = 1.5f;

}  // namespace

HitSkill::HitSkill(const SkillLook& look)
    : delay(look.Value("delay")),
      time(look.Value("time")),
      cameraShakeTime(look.Value("cameraShakeTime")),
      speed(look.Value("speed")),
      knockBack(look.Value("knockBack")),
      currentSkill(look.skill),
      trigger(object().AddChildWith<engine::BoxTrigger>("trigger", "SkillEffect", engine::kUp,
                                                        engine::Vec3(look.Value("width"), kHeight, kDepth))),
      audio(object().Add<engine::SoundSource>(engine::MixerGroup::SFX, look.ownSound ? look.sound : "")) {
  // Shut until `Init`, so that nobody is struck during the delay.
  trigger.SetEnabled(false);
  trigger.Watch("Enemy", [this](engine::Trigger& body) {
    if (auto* enemy = body.object().Find<EnemyController>())
      SkillBlow{.skill = SkillEntry(currentSkill), .knockBack = knockBack}.Strike(*enemy);
  });
}

void HitSkill::OnEnabled() {
  audio.Play();
  if (delay <= 0) return Init();
  pending_ = After(delay, [this] { Init(); });
}

// A flight that is cut short must not go on from where it was at the next cast.
void HitSkill::OnDisabled() {
  pending_.Stop();
  End();
}

void HitSkill::Init() {
  trigger.SetEnabled(true);
  init = true;
  // Takes over the handle from the start timer. With a delay of 0.5 and a time of 1, the box is
  // open from 0.5 to 1.5 seconds after the switch-on.
  pending_ = After(time, [this] { End(); });
  After(cameraShakeTime, [this] { Shake(); });
}

void HitSkill::OnFrame() {
  // The speed is per second: at 10, a flight of 0.8 seconds ends 8 ahead.
  if (init) trigger.object().localPosition += engine::kForward * (speed * engine::DeltaTime());
}

void HitSkill::Shake() { HeroController::instance().CameraShake(); }

void HitSkill::End() {
  trigger.SetEnabled(false);
  trigger.object().localPosition = {};
  init = false;
}

}  // namespace game
