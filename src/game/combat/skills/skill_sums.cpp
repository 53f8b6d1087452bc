/*
 * Adds up the learnt passives by ability, after converting each value from the sheet's unit.
 */
#include "game/combat/skills/skill_sums.h"

#include "game/combat/skills/skill_manager.h"

namespace game {
namespace {

using enum SkillAbility;

// From the sheet's unit to the sum's.
float Scaled(SkillAbility kind, float value) {
  if (kind == 공격력) return value;
  // Here 20 becomes the fraction 0.2; in the line below, 5 becomes 50 per mille.
  if (kind == 피해량 || kind == 공격속도 || kind == 체력40이하추가피해) return value * 0.01f;
  return value * 10;
}

}  // namespace

SkillSums PassiveSums(std::span<const Skill> skills, const SkillSums& buffs) {
  SkillSums sums{};
  for (const Skill& skill : skills) {
    if (skill.property != SkillProperty::패시브 || skill.level < 1) continue;
    sums[Code(skill.ability)] +=
        Scaled(skill.ability, SkillManager::GetAbilityValue(skill, skill.level).value_Float);
  }
  // The buffs arrive in the sheet's unit, so they are converted here like the passives.
  for (const SkillAbility kind : {피해량, 추가데미지150}) sums[Code(kind)] += Scaled(kind, buffs[Code(kind)]);
  return sums;
}

}  // namespace game
