/*
 * Declares the widgets of the staged growth track: a card per line, buttons for the purchase size,
 * and the window that holds them with its menu entry. The window refers back to its manager, which
 * owns it, and is told when to redraw. The manager also reaches into the public members to open
 * the popup, set the alert and play effects.
 */
#pragma once

#include "game/characters/widgets/growth_window.h"
#include "game/inventory/currency_label.h"
#include "game/shell/hub/main_menu.h"
#include "platform/ui/list.h"

namespace game {

struct POG;
class POGManager;

// The card of one line.
class POGRow : public ui::Panel {
 public:
  POGRow(ui::Widget& parent, std::string name, POG& line);

  void Refresh();

  Flourish levelUpEffect{*this, "effect"};

 private:
  // Refers to an element of the manager's `pogs`, which must neither move nor go away before the
  // row.
  POG& line_;
  ui::Image icon_{*this, "icon"};
  ui::Text t_Name{*this, "t_Name"};
  ui::Text t_Level{*this, "t_Level"};
  ui::Image progress_{*this, "progress"};
  ui::Text t_AbilityValue{*this, "t_AbilityValue"};
  ui::Text t_Total{*this, "t_Total"};
  // Set in the constructor because its action needs the line; the price label below is its child
  // and so has to be declared after it.
  ui::Button levelUpButton;
  ui::Text t_ConsomeGold{levelUpButton, "t_ConsomeGold"};
  ui::Panel maxButton{*this, "max", ui::kHidden};
};

// Chooses how many levels a tap buys.
class MultipleButton : public ui::Button {
 public:
  MultipleButton(ui::Widget& parent, std::string name, int multiple);

  // Compared with the manager's levelUpMultiple at a redraw to decide which button carries the
  // mark.
  const int multiple;
  ui::Text label{*this, "label"};
  ui::Panel mark{*this, "mark", ui::kHidden};
};

// The widgets of `POGManager`.
class POGWindow {
 public:
  POGWindow(POGManager& manager, const std::vector<int>& multiples);

  // Draws the manager's state, if the window is open.
  void Refresh();

  MenuEntry entry;
  FadingWindow popup;
  // Needs `popup` as its parent, so it must stay declared below it.
  ui::List<POGRow> lines{popup, "lines"};
  Flourish stageUpEffect{popup, "stageUpEffect"};

 private:
  POGManager& manager_;
  ui::Text t_Level{popup, "t_Level"};
  ui::Text t_MaxLevel{popup, "t_MaxLevel"};
  ui::List<MultipleButton> multiples_{popup, "multiples"};
  CurrencyLabel gold_{popup, "gold", Goods::Gold};
  ui::Button close_;
};

}  // namespace game
