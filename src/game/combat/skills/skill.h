#pragma once

#include <string>

#include "game/tables/named_enum.h"

namespace game {

// Passive, buff, attack.
NAMED_ENUM(SkillProperty, 패시브, 버프, 액티브)
// What a skill's value feeds: nothing, damage dealt, experience, attack, evasion, damage reduction, the
// skill's own hit, critical chance, penetration, resurrection, attack speed, slow, extra damage to the
// wounded, to normal enemies and to bosses, area attacks, life steal, the chance of half as much damage
// again, mana, skill damage, taunt, critical damage.
NAMED_ENUM(SkillAbility, 없음, 피해량, 경험치, 공격력, 회피율, 피해감소, 피해, 치명확률, 방어력감소, 부활,
           공격속도, 슬로우, 체력40이하추가피해, 일반몬스터추가피해, 보스몬스터추가피해, 범위공격전환, 흡혈,
           추가데미지150, 마나, 스킬데미지, 도발, 치명타데미지)

// A value at level 1, and its change with each further level.
struct SkillValue {
  float value = 0;
  float growValue = 0;
};

// One row of a class's skill table, with the character's state of that skill.
struct Skill {
  std::string name;
  // The row's index.
  int id = 0;
  // With "{0}" for the ability value and "{1}" for the duration.
  std::string descript;
  // The class grade from which it can be learnt.
  int grade = 0;
  // Skill points for each level.
  int consomePoint = 0;
  SkillProperty property{};
  SkillAbility ability{};
  int maxLevel = 0;
  SkillValue abilityValue;
  SkillValue mpValue;
  // Seconds; its growth is a reduction.
  SkillValue cooltimeValue;
  SkillValue durationValue;
  int motionCode = 0;
  std::string image;
  std::string saveKey;

  // 0: not learnt.
  int level = 0;
  // Its shortcut slot, from 1; 0 for none.
  int slotNumber = 0;
  // Whether its cool-down is running, and whether it may be cast.
  bool cooltime = false;
  bool available = false;
};

}  // namespace game
