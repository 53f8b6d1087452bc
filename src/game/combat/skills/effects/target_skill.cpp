/*
 * Plays an area on the hero's target. `OnEnabled` puts it in place and starts `Continuation`,
 * which strikes by the clock and then calls `ImmediatelyShutdown`; a switch-off from outside leads
 * there too, so both ends clean up alike.
 */
#include "game/combat/skills/effects/target_skill.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/effects/skill_look.h"
#include "game/combat/skills/skill_button.h"

namespace game {
namespace {

constexpr float kDefaultInterval = 0.15f;

}  // namespace

TargetSkill::TargetSkill(const SkillLook& look, engine::Object* effectSpace)
    : SkillArea(look),
      attackDelayTime(look.Value("attackDelayTime")),
      attackInterval(look.Value("attackInterval", kDefaultInterval)),
      DisableTime(look.Value("DisableTime")),
      attackCount(look.strike.Get("attackCount", 1).AsInt()),
      knockBack(look.Value("knockBack", 0)),
      damagePercent(look.Value("damagePercent", 0)),
      specialSkill(damagePercent > 0),
      effectSpace(effectSpace),
      StartRotation(object().localRotation) {}

void TargetSkill::OnEnabled() {
  SkillArea::OnEnabled();
  if (effectSpace) {
    const HeroController& hero = HeroController::instance();
    if (effectSpace != object().parent()) object().SetParent(*effectSpace);
    // Without a target the area appears on the hero.
    object().SetPosition((hero.target ? hero.target->object() : hero.object()).position());
    object().SetRotation(hero.object().rotation() * StartRotation);
  }
  running_ = true;
  _Continuation = Start(Continuation());
}

engine::Routine TargetSkill::Continuation() {
  co_await engine::Seconds(attackDelayTime);
  // With a delay of 0.5, an interval of 0.15 and a count of 3, the strikes fall at 0.5, 0.65 and
  // 0.8 seconds. Clearing `attack` skips those still to begin.
  for (int strikes = 0; attack && strikes < attackCount; ++strikes) {
    if (strikes > 0) co_await engine::Seconds(attackInterval);
    Strike();
  }
  co_await engine::Seconds(DisableTime);
  ImmediatelyShutdown();
  skill = nullptr;
}

void TargetSkill::Strike() {
  const Skill_Item* entry = skill ? skill->skill : nullptr;
  if (entry || specialSkill) StrikeAll({entry, damagePercent, knockBack});
}

void TargetSkill::ImmediatelyShutdown() {
  // Switching the object off below leads back here through `OnDisabled`. The flag is cleared
  // first, so that second call returns and the button is told once.
  if (!std::exchange(running_, false)) return;
  _Continuation.Stop();
  targets.clear();
  object().SetActive(false);
  if (skill && cooltimeStart) skill->DurationEnd();
}

}  // namespace game
