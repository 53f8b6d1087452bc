/*
 * Turns a press of a skill button into a cast for the hero's class. `For` picks one subclass,
 * which at construction looks up the effect components that may have to be stopped or told their
 * button; `SkillOperate` then takes the cost, hands the button over and either starts an animation
 * or switches the effect object on itself. The hand-over comes before the switch-on, because an
 * effect starts its routine as it is enabled. `StopLastingEffects` works through the same
 * references, so the effect objects must outlive the operator.
 */
#include "game/combat/skills/class_operators.h"

#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/cast_plan.h"
#include "game/combat/skills/effects/lasting_skills.h"
#include "game/combat/skills/effects/target_skill.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/skills/skill_operator.h"
#include "platform/engine/animator.h"
#include "platform/engine/sound.h"

namespace game {
namespace {

// A share of the health that is left, cut to a whole number: 255 costs 25, and 9 or less costs
// nothing.
constexpr double kHealthCost = 0.1;

// `index` is a place in the class's effect list, not a skill id: the Samurai's skill 12 sits at 7.
// The slot must hold an object that already carries a `T`, so the effects have to be armed before
// an operator is made.
template <class T>
T& Carried(const Effects& effects, int index) {
  return effects.attackEffect.at(index)->Get<T>();
}

// The area lasts as long as the skill's duration at its level.
void HandOverTimed(LastingSkill& area, SkillButton& button) {
  const Skill& skill = button.skill->skill_Info;
  area.skill = button;
  // Replaces the time that the look gave. The area's routine counts against it from the switch-on,
  // so it must be set before that.
  area.time = SkillManager::GetDurationValue(skill, skill.level).value_Float;
  area.currentSkill = skill.id;
}

// Leaves the cast to the animator, and starts neither the cool-down nor the duration.
void Perform(HeroController& hero, SkillButton& button) {
  button.on_GO.Show();
  hero.ability.currentSkill = button.skill;
  SkillOperator::instance().available = false;
  hero.anim.SetInteger("Skill_num", button.skill->skill_Info.motionCode);
  hero.anim.SetBool("Skill_on", true);
}

class SamuraiSkillOperate final : public ClassSkillOperate {
 public:
  explicit SamuraiSkillOperate(const Effects& effects)
      : skill_12_Trigger(Carried<SkillTrigger>(effects, 7)),
        skill_23_Trigger(Carried<DurationSkill>(effects, 3)) {}

  void StopLastingEffects() override {
    skill_12_Trigger.ImmediatelyShutdown();
    skill_23_Trigger.ImmediatelyShutdown();
  }

 private:
  void HandOver(int skillId, SkillButton& button) override {
    // An id without a lasting area matches nothing and needs no hand-over.
    if (skillId == 12) HandOverTimed(skill_12_Trigger, button);
    if (skillId == 23) HandOverTimed(skill_23_Trigger, button);
  }

  SkillTrigger& skill_12_Trigger;
  DurationSkill& skill_23_Trigger;
};

class AssasinSkillOperate final : public ClassSkillOperate {
 public:
  explicit AssasinSkillOperate(const Effects& effects)
      : skill_18_Trigger(Carried<DurationSkill>(effects, 2)) {}

  void StopLastingEffects() override { skill_18_Trigger.ImmediatelyShutdown(); }

 private:
  void HandOver(int skillId, SkillButton& button) override {
    if (skillId == 18) HandOverTimed(skill_18_Trigger, button);
  }

  DurationSkill& skill_18_Trigger;
};

class MagicianSkillOperate final : public ClassSkillOperate {
 public:
  explicit MagicianSkillOperate(const Effects& effects)
      : skill_5_Trigger(Carried<TargetSkill>(effects, 0)),
        skill_6_Trigger(Carried<TargetSkill>(effects, 1)),
        skill_11_Trigger(Carried<TargetSkill>(effects, 2)),
        skill_23_Trigger(Carried<SkillTrigger>(effects, 6)),
        skill_27_Trigger(Carried<SkillTrigger>(effects, 12)) {}

  // All end at once but the black hole (skill 27), which runs its course.
  void StopLastingEffects() override {
    // An area that is not playing ignores the call, so none has to be checked first.
    for (TargetSkill* area : {&skill_5_Trigger, &skill_6_Trigger, &skill_11_Trigger})
      area->ImmediatelyShutdown();
    skill_23_Trigger.ImmediatelyShutdown();
  }

 private:
  void HandOver(int skillId, SkillButton& button) override {
    // The target areas keep the times of their look, so the button is all they are given. They
    // need it to find the skill they strike with and to report their end.
    if (skillId == 5) skill_5_Trigger.skill = button;
    if (skillId == 6) skill_6_Trigger.skill = button;
    if (skillId == 11) skill_11_Trigger.skill = button;
    if (skillId == 27) skill_27_Trigger.skill = button;
  }

  TargetSkill &skill_5_Trigger, &skill_6_Trigger, &skill_11_Trigger;
  SkillTrigger &skill_23_Trigger, &skill_27_Trigger;
};

class HunterSkillOperate final : public ClassSkillOperate {
 public:
  explicit HunterSkillOperate(const Effects& effects)
      : skill_5_Trigger(Carried<TargetSkill>(effects, 1)),
        skill_7_Trigger(Carried<TargetSkill>(effects, 5)),
        skill_12_Trigger(Carried<TargetSkill>(effects, 14)),
        skill_17_Trigger(Carried<TargetSkill>(effects, 7)),
        skill_23_Trigger(Carried<TargetSkill>(effects, 11)) {}

  void StopLastingEffects() override {
    for (TargetSkill* area :
         {&skill_5_Trigger, &skill_7_Trigger, &skill_12_Trigger, &skill_17_Trigger, &skill_23_Trigger})
      area->ImmediatelyShutdown();
  }

 private:
  void HandOver(int skillId, SkillButton& button) override {
    if (skillId == 5) skill_5_Trigger.skill = button;
    if (skillId == 11) skill_7_Trigger.skill = button;
    if (skillId == 12) skill_12_Trigger.skill = button;
    if (skillId == 17) skill_17_Trigger.skill = button;
    if (skillId == 23) skill_23_Trigger.skill = button;
  }

  TargetSkill &skill_5_Trigger, &skill_7_Trigger, &skill_12_Trigger, &skill_17_Trigger, &skill_23_Trigger;
};

}  // namespace

std::unique_ptr<ClassSkillOperate> ClassSkillOperate::For(PlayerClass playerClass, const Effects& effects) {
  if (playerClass == PlayerClass::전사) return std::make_unique<SamuraiSkillOperate>(effects);
  if (playerClass == PlayerClass::암살자) return std::make_unique<AssasinSkillOperate>(effects);
  if (playerClass == PlayerClass::마법사) return std::make_unique<MagicianSkillOperate>(effects);
  // Also the answer for any class not named above.
  return std::make_unique<HunterSkillOperate>(effects);
}

void ClassSkillOperate::SkillOperate(SkillButton& button) {
  using enum CastPlan::Form;
  HeroController& hero = HeroController::instance();
  Skill& skill = button.skill->skill_Info;
  const CastPlan plan = CastPlan::Of(hero.playerClass, skill.id);

  if (plan.costsHealth)
    hero.ability.HP_Consume(
        static_cast<std::int64_t>(static_cast<double>(hero.ability.currentHp) * kHealthCost));
  if (plan.invincible) hero.ability.invincibility = true;
  HandOver(skill.id, button);
  // Done before the forms part, so it holds for an animated cast as well.
  skill.available = false;
  if (plan.form == Animation) return Perform(hero, button);

  const Effects& effects = hero.skillEffects.at(Code(hero.playerClass));
  // The plan must name a filled slot, since an unused one holds a null pointer.
  engine::Object& effect = *effects.attackEffect.at(plan.effect);
  const bool buff = skill.property == SkillProperty::버프;
  // An attack without a clip has no event that would turn the hero to its target.
  if (!buff) hero.AttackStart();
  // Switching off first makes an effect that is still showing begin again. A `Timed` one that is
  // already on is left running.
  if (plan.form != Timed) effect.SetActive(false);
  effect.SetActive(true);
  if (const std::string& sound = effects.attackSound.at(plan.effect); !sound.empty())
    SkillOperator::instance().buffAudioSource.Play(sound);

  // An instant skill has no duration to wait for, so its button goes straight to the cool-down.
  if (plan.form == Instant) return button.CooltimeStart();
  // Before the duration starts, which may also be over at once.
  if (buff) button.aura = effect;
  button.DurationStart();
}

}  // namespace game
