#pragma once

#include "game/characters/totals/other_player_ability.h"
#include "game/characters/widgets/repeat_button.h"
#include "game/shell/hub/main_menu.h"
#include "platform/ui/list.h"

namespace game {

class StatusManager;

// A total, with what the pending points would add to it.
class StatusAbility : public AbilityLine {
 public:
  using AbilityLine::AbilityLine;

  // `preview` is null while no point is pending.
  void Set(const Totals& totals, const Totals* preview, Item_Ability_Type kind);
};

// One stat, with its two buttons.
class StatRow : public ui::Panel {
 public:
  StatRow(ui::Widget& parent, std::string name, Status_Type type);

  ui::Image icon{*this, "icon"};
  ui::Text t_Name{*this, "t_Name"};
  ui::Text t_Raises{*this, "t_Raises"};
  ui::Text t_Status{*this, "t_Status"};
  RepeatButton minus, plus;
};

// The widgets of `StatusManager`.
class StatusWindow {
 public:
  explicit StatusWindow(StatusManager& manager);

  // Draws the manager's state, if the window is open.
  void Refresh();

  MenuEntry entry;
  PopupController_Blur popup;
  PopupController_Blur initPopup;

 private:
  void DefalutRefresh();
  void AbilityRefresh();

  StatusManager& manager_;
  ui::Text t_Level{popup, "t_Level"};
  ui::Text t_CombatPower{popup, "t_CombatPower"};
  ui::Text t_StatPoint{popup, "t_StatPoint"};
  ui::List<StatRow> stats_{popup, "stats"};
  // Row r shows kind r + 1.
  ui::List<StatusAbility> abilitys{popup, "abilitys"};
  ui::Text t_Price{initPopup, "t_Price"};
  ui::Button apply_, cancel_, reset_, close_, resetOk_, resetCancel_;
};

}  // namespace game
