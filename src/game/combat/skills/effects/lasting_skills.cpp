/*
 * Runs the areas that stay, striking the enemies inside once per period until the time is up.
 * `OnEnabled` starts `Continuation`, which finishes in `End`; `ImmediatelyShutdown` takes the same
 * way out early and also tells the button. Meanwhile the subclasses move the area, one with its
 * `followTarget` and one from enemy to enemy.
 */
#include "game/combat/skills/effects/lasting_skills.h"

#include "game/combat/effects/effect_controller.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/effects/skill_look.h"
#include "game/combat/skills/skill_button.h"
#include "platform/engine/random.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.2f;

}  // namespace

LastingSkill::LastingSkill(const SkillLook& look, float defaultKnockback)
    : SkillArea(look),
      time(look.Value("time", 0)),
      repeatTime(look.Value("repeatTime")),
      knockback(look.Value("knockback", defaultKnockback)),
      cameraShake(look.strike.Get("cameraShake", false).AsBool()),
      currentSkill(look.skill),
      effectController(object().Get<EffectController>()) {}

void LastingSkill::OnEnabled() {
  SkillArea::OnEnabled();
  _Continuation = Start(Continuation());
}

engine::Routine LastingSkill::Continuation() {
  // Waits before it strikes, and completes the last period: with a time of 2.5 and a period of 1
  // it strikes at 1, 2 and 3 seconds. A time of 0 ends at once without a periodic strike.
  for (float count = 0; count < time; count += repeatTime) {
    co_await engine::RealSeconds(repeatTime);
    StrikeAll(Blow());
    if (cameraShake) HeroController::instance().CameraShake();
  }
  End();
}

void LastingSkill::End() {
  _Continuation.Stop();
  targets.clear();
  effectController.Disable();
  skill = nullptr;
}

void LastingSkill::ImmediatelyShutdown() {
  if (!_Continuation) return;
  // `End` clears `skill`, so the button is kept here to be told afterwards.
  const engine::Handle<SkillButton> button = skill;
  End();
  if (button) button->DurationEnd();
}

void DurationSkill::OnFrame() {
  if (!followTarget) return;
  const engine::Vec3 place = followTarget->position();
  object().SetPosition({place.x, object().position().y, place.z});
}

SkillTrigger::SkillTrigger(const SkillLook& look)
    : LastingSkill(look, 1), moveSpeed(look.Value("moveSpeed")) {}

void SkillTrigger::OnFrame() {
  const Spawner::List& enemies = Spawner::instance().UseList;
  if (enemies.empty()) return;
  if (target) {
    const engine::Vec3 goal = target->object().position();
    object().SetPosition(engine::MoveTowards(object().position(), goal, moveSpeed));
    // Closer than 0.2 counts as arrived, and a new enemy is drawn: a step of 0.5 towards a goal
    // 0.6 away leaves 0.1.
    if (engine::Distance(object().position(), goal) >= kArrivalDistance) return;
  }
  target = enemies[engine::RandomInt(0, static_cast<int>(enemies.size()))];
}

}  // namespace game
