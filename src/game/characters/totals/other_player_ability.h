#pragma once

#include <span>

#include "game/characters/totals/totals.h"
#include "platform/ui/controls.h"

namespace game {

// A row that shows one ability kind: its icon, its name and a value. characters/AbilityLine.qml lays it out.
class AbilityLine : public ui::Panel {
 public:
  using Panel::Panel;

  ui::Image icon{*this, "icon"};
  ui::Text t_AbilityType{*this, "t_AbilityType"};
  ui::Text t_AbilityValue{*this, "t_AbilityValue"};

 protected:
  void ShowKind(Item_Ability_Type kind);
};

// A row of the character info window.
class OtherPlayerAbility : public AbilityLine {
 public:
  using AbilityLine::AbilityLine;

  // Another character's total.
  void Set(std::span<const std::int64_t> totals, int kind);
  // The player's total; with `own`, followed by what the running buffs add.
  void SetOwnTotal(std::span<const std::int64_t> totals, int kind, bool own);
  // A bonus as a percentage. The row hides when there is none.
  void AllPercentSet(std::span<const std::int64_t> totals, int kind);
};

}  // namespace game
