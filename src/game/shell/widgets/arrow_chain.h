#pragma once

#include "platform/ui/list.h"

namespace game {

// An arrow that, some time after it has lit up, lights the next one anew.
class AutoArrow : public ui::Panel {
 public:
  AutoArrow(ui::Widget& parent, std::string name, float time);

  const float time;
  engine::Handle<ui::Widget> nextArrow;

 private:
  engine::Routine LightNext();
};

// A ring of arrows that light up in turn, beginning with the first whenever it is shown.
class ArrowInit : public ui::List<AutoArrow> {
 public:
  ArrowInit(ui::Widget& parent, std::string name, int arrows, float secondsEach);
};

}  // namespace game
