#pragma once

#include <memory>

#include "game/tables/enums.h"

namespace game {

class SkillButton;
struct Effects;

// Casts the skills of the player's class, and knows which of its effect objects outlast a cast.
class ClassSkillOperate {
 public:
  static std::unique_ptr<ClassSkillOperate> For(PlayerClass playerClass, const Effects& effects);
  virtual ~ClassSkillOperate() = default;

  void SkillOperate(SkillButton& button);
  virtual void StopLastingEffects() = 0;

 private:
  // Tells the skill's effect object, if it has to know, which button has cast it.
  virtual void HandOver(int skillId, SkillButton& button) = 0;
};

}  // namespace game
