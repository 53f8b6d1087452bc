#pragma once

#include "platform/ui/controls.h"

namespace game {

class SkillManager;

// Buys one level when it is pressed, and more, ever faster, while it is held.
class SkillLevelUpButton : public ui::Button {
 public:
  SkillLevelUpButton(ui::Widget& parent, SkillManager& manager);

  // Ends the hold, if there is one.
  void AutoLevelUpStop();

 private:
  void BeginHold();
  engine::Routine Repeat();

  SkillManager& manager_;
  int levelUpCount = 0;
  engine::RoutineHandle autoLevelUp;
};

}  // namespace game
