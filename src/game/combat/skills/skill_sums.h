#pragma once

#include <array>
#include <span>

#include "game/combat/skills/skill.h"

namespace game {

// By `SkillAbility`.
using SkillSums = std::array<float, kMemberCount<SkillAbility>>;

// What the learnt passives among `skills` add up to, with the two kinds of buff that act through them. Attack
// is an amount; damage, attack speed and damage to the wounded are fractions; the rest is per mille.
SkillSums PassiveSums(std::span<const Skill> skills, const SkillSums& buffs);

}  // namespace game
