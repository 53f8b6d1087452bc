#pragma once

#include <cstdint>

#include "game/inventory/etc_item_slot.h"

namespace game {

// What the rows of the achievements and of the daily missions share: a title, a reward, a bar towards the
// goal, and one of three states at the end. It must be a row of a list.
class GoalRow : public ui::Panel {
 public:
  using Panel::Panel;

 protected:
  // A goal that is reached offers its reward, at the top of the list.
  void ShowProgress(std::int64_t value, std::int64_t goal);
  // Nothing is left to claim: it goes to the end.
  void ShowCleared();

  ui::Text t_Title{*this, "t_Title"};
  EtcItemSlot reward{*this, "reward"};
  ui::Button rewardButton{*this, "claim"};
  ui::Button notYetButton{*this, "notYet"};

 private:
  ui::Image bar{*this, "bar"};
  ui::Text t_Bar{*this, "t_Bar"};
  ui::Panel clear{*this, "clear"};
};

}  // namespace game
