#pragma once

#include "platform/ui/controls.h"

namespace game {

// A button that steps when it is pressed, and again, ever faster, for as long as it is held.
class RepeatButton : public ui::Button {
 public:
  // In seconds: each repeat waits a little less than `slowest`, down to `fastest`.
  struct Pace {
    double slowest, fastest;
  };
  // Told whether it is a repeat. Returning false ends the hold.
  using Step = std::function<bool(bool repeated)>;

  // `afterRepeats` runs at the end of a hold in which at least one repeat succeeded.
  RepeatButton(ui::Widget& parent, std::string name, Pace pace, Step step, ui::Action afterRepeats = {});

  // As if the finger had been lifted.
  void EndHold();

 private:
  engine::Routine Repeat();

  Pace pace_;
  Step step_;
  ui::Action afterRepeats_;
  int repeats_ = 0;
  engine::RoutineHandle hold_;
};

}  // namespace game
