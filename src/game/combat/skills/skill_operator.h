#pragma once

#include <array>

#include "game/combat/skills/skill.h"
#include "platform/engine/object.h"

namespace game {

// UNBUILT: only what others call.
class SkillOperator : public engine::Manager<SkillOperator> {
 public:
  void Skill_All_Stop() {}
  void Skill_Use_Cancel() {}
  bool ResurectionCheck() const { return false; }
  void UseResurection() {}

  bool available = true;
  std::array<float, kMemberCount<SkillAbility>> skillAbilitys{}, buffAbilitys{};
};

}  // namespace game
