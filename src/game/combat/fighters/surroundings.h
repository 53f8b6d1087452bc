#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/combat/skills/skill.h"
#include "game/tables/enums.h"
#include "platform/engine/maths.h"

// What a fight needs to know of the scene around it. The tutorial has no skills, settings, maps or quests;
// there each answer is that of a plain field.
namespace game {

// The player's running buffs, and its passive skills.
float BuffSum(SkillAbility kind);
float PassiveSum(SkillAbility kind);

bool InDungeon();
DungeonType CurrentMode();
// The two modes with crowds of enemies, where ranged classes reach farther.
inline bool InCrowdMode() {
  return CurrentMode() == DungeonType::파밍필드 || CurrentMode() == DungeonType::길드대전;
}

bool NpcInReach();
bool NpcTalking();
bool QuestFighting();
// The id of the only enemy to attack, while a quest fights on a field.
std::optional<int> QuestEnemy();

// The player's settings, together with whether the field is on screen.
bool MainCameraOn();
bool MayShakeCamera();
bool DamageNumbersOn();
inline bool MayShowNumbers() { return DamageNumbersOn() && MainCameraOn(); }

}  // namespace game
