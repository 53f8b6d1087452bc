#pragma once

#include <cstdint>

#include "game/shell/widgets/banner.h"

namespace game {

// The banner that shows a change of combat power, and counts to the new value.
class CombatPowerAnimation : public Banner {
 public:
  CombatPowerAnimation(ui::Widget& parent, std::string name);

  void PlayAnimation(std::int64_t previous, std::int64_t current);

  ui::Text t_CombatPower{*this, "t_CombatPower"};
  ui::Text t_Grow{*this, "t_Grow"};

 private:
  engine::Routine Count(float start, float target);
  void ShowNumber(float number);
};

}  // namespace game
