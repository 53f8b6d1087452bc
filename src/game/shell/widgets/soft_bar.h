#pragma once

#include <cstdint>

#include "platform/ui/controls.h"

namespace game {

// A health or mana bar, with a second bar that trails behind a loss. The kit's SoftBar shows it.
class SoftBar : public ui::Panel {
 public:
  using Panel::Panel;

  // Fills both bars, whatever the value.
  void Initialize(float maximum, float value);
  // These show `value` - `decrease`. With `color` the bar runs from orange to red as it empties.
  void ValueChange(std::int64_t maximum, std::int64_t value, std::int64_t decrease, float lagSeconds,
                   bool color);
  void DirectValueChange(std::int64_t maximum, std::int64_t value, float decrease, bool color);
  void DirectValueChange_D(double maximum, double value, double decrease, bool color);
  // Texts and fills only.
  void DirectRferesh(float maximum, float value);
  void Enabled(bool enabled) { SetActive(enabled); }
  void AllStop() { StopRoutines(); }

  // Whether it hides once the trailing bar has run empty.
  bool finishHide = false;
  // Whether it blinks while nearly empty.
  bool blinks = false;

  ui::Image mainBar{*this, "mainBar"};
  ui::Image subBar{*this, "subBar"};
  ui::Text t_Value{*this, "t_Value"};
  ui::Text t_Percentage{*this, "t_Percentage"};
  ui::Panel blink{*this, "blink", ui::kHidden};

 private:
  void ShowValue(double maximum, double value);
  void ShowDanger(bool color);
  engine::Routine Trail(float target, float seconds);
};

// An experience bar whose second bar follows in ten steps.
class BarController : public ui::Panel {
 public:
  using Panel::Panel;

  void Initialized(int newLevel, std::int64_t newExp);
  engine::Routine ValueChange(int newLevel, std::int64_t prevMax, std::int64_t max, std::int64_t newExp,
                              float seconds);

  int level = 0;
  std::int64_t exp = 0;
  ui::Image originalBar{*this, "originalBar"};
  ui::Image subBar{*this, "subBar"};
};

}  // namespace game
