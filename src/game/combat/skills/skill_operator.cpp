/*
 * Checks and pays for a cast, then hands the button to the operator of the hero's class, which
 * performs it. Buffs come in through `ChangeBuff`, which keeps their amounts in `buffAbilitys` in
 * the sheet's unit and has `skillAbilitys` computed again from the passives and those amounts.
 * `available` is shared with the buttons, which refuse all but buffs while it is false.
 */
#include "game/combat/skills/skill_operator.h"

#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/character_info_manager.h"
#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/class_operators.h"
#include "game/combat/skills/effects/field_effects.h"
#include "game/combat/skills/resurrection_passive.h"
#include "game/combat/skills/skill_manager.h"
#include "game/tables/skills/skill_db.h"
#include "platform/engine/animator.h"
#include "platform/engine/sound.h"

namespace game {
namespace {

ui::List<SkillButton>& Buttons() { return SkillManager::instance().skillController.skillButtons; }

}  // namespace

SkillOperator::SkillOperator()
    : buffAudioSource(object().Add<engine::SoundSource>(engine::MixerGroup::SFX)),
      resurrection_(object().Add<ResurrectionPassive>()) {}

SkillOperator::~SkillOperator() = default;

void SkillOperator::OnCreated() {
  HeroController& hero = HeroController::instance();
  GiveSkillEffects(hero, object().AddChild("effectSpace"));
  classOperate_ = ClassSkillOperate::For(hero.playerClass, hero.skillEffects.at(Code(hero.playerClass)));
  SkillAbilityRefesh();
}

void SkillOperator::Skill_Use(SkillButton& button) {
  const Skill& skill = button.skill->skill_Info;
  // The value functions treat level 0 as level 1, so without this check a skill that is not learnt
  // would be cast with the values of level 1.
  if (skill.level < 1) return;
  Ability& ability = HeroController::instance().ability;
  const float cost = SkillManager::GetConsomeMP_Value(skill, skill.level).value_Float;
  // This comes after the level check because it takes the mana as well as testing for it.
  if (!ability.MP_Consume(engine::Saturate<std::int64_t>(cost))) return;

  // A buff can be cast while another skill is performed, so it leaves the invincibility as it is.
  if (skill.property == SkillProperty::액티브) ability.invincibility = false;
  classOperate_->SkillOperate(button);
}

void SkillOperator::Skill_Use_Cancel() {
  HeroController& hero = HeroController::instance();
  // Also without a running skill: one that was ended in mid-leap never reaches the event that does this.
  hero.ability.invincibility = false;
  const Skill_Item* running = std::exchange(hero.ability.currentSkill, nullptr);
  if (!running) return;

  for (SkillButton& button : Buttons()) button.on_GO.Hide();
  // An attack needs both flags before `SkillButton::Ready` lets it be cast again: the skill's own
  // and the operator's.
  running->skill_Info.available = true;
  available = true;
  // With no skill left to cool down, this only clears the hero's flags and closes its skill volume.
  hero.Skill_End(0);
}

void SkillOperator::Skill_All_Stop() { classOperate_->StopLastingEffects(); }

void SkillOperator::SkillAllInit() {
  for (SkillButton& button : Buttons()) {
    // An empty slot has no skill, and `Init` would write through the null pointer.
    if (button.skill) button.Init();
  }
}

void SkillOperator::SkillAbilityRefesh() {
  HeroController& hero = HeroController::instance();
  skillAbilitys = PassiveSums(SkillTable::Of(hero.playerClass).skill_info, buffAbilitys);
  // The first call only fills the sums; each later one also has the hero's damage set again.
  if (std::exchange(init, true)) hero.ability.SetDamage();
}

void SkillOperator::ChangeBuff(SkillAbility kind, float change, bool starts) {
  // Buffs of one kind add up: 20 and 30 make 50, and when the first ends its -20 leaves 30.
  buffAbilitys[Code(kind)] += change;
  // The sums are renewed before the hero and the open popup are refreshed below, so that neither
  // works from the old ones.
  SkillAbilityRefesh();

  HeroController& hero = HeroController::instance();
  if (kind == SkillAbility::공격속도) hero.AttackSpeedRefresh();
  if (kind == SkillAbility::범위공격전환) {
    starts ? hero.OpenAttackRange() : hero.ParkAttackRange();
    hero.rangeAttack = starts;
  }
  if (CharacterInfoManager& info = AbilityManager::instance().playerInfoManager; info.popup.active())
    info.Refresh();
}

bool SkillOperator::ResurectionCheck() const { return resurrection_.Ready(); }

void SkillOperator::UseResurection() { resurrection_.Use(); }

}  // namespace game
