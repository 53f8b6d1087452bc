#pragma once

#include <vector>

#include "game/combat/skills/skill.h"
#include "platform/engine/object.h"

// UNBUILT: only what others call.
namespace game {

struct SkillValues {
  float value_Float = 0;
};

class Skill_Item {
 public:
  Skill& skill_Info;
};

struct SkillButton {
  void Button() {}
  void CooltimeStart() {}

  Skill_Item* skill = nullptr;
};

struct SkillController {
  std::vector<SkillButton> skillButtons;
};

class SkillManager : public engine::Manager<SkillManager> {
 public:
  static SkillValues GetAbilityValue(const Skill& skill, int /*level*/) { return {skill.abilityValue.value}; }
  void alertRefresh() {}
  void Open() {}
  bool IsOpen() const { return false; }

  SkillController skillController;
};

}  // namespace game
