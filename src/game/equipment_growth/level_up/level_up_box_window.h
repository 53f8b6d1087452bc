/*
 * Holds the widgets of the panel for using boxes on a piece, each bound by name under its parent.
 * What concerns the target sits under one panel and the notice for no target under another, so the
 * manager swaps whole halves, while the box, keypad and gold stay outside both.
 */
#pragma once

#include "game/inventory/count_keypad.h"
#include "game/inventory/item_tile.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

class LevelUpBoxManager;

// One main option, before or after the boxes.
struct BoxOptionRow : ui::Panel {
  using Panel::Panel;
  ui::Image icon{*this, "icon"};
  ui::Text t_Option{*this, "t_Option"};
};

// The widgets of `LevelUpBoxManager`, over the character's side of the bag.
class LevelUpBoxWindow {
 public:
  explicit LevelUpBoxWindow(LevelUpBoxManager& manager);

  // Declared first because members are built in declaration order and the later widgets attach to
  // it or to a panel inside it.
  ui::Panel popup;
  ui::Button closeButton;
  ui::Panel dataPopup_NoItem{popup, "noItem"};
  ui::Panel dataPopup{popup, "target", ui::kHidden};
  ItemTile target{dataPopup, "tile"};
  ui::Text t_ItemName{dataPopup, "t_ItemName"};
  ui::Text t_Prev_ItemLevel{dataPopup, "t_Prev_ItemLevel"};
  ui::Text t_Next_ItemLevel{dataPopup, "t_Next_ItemLevel"};
  ui::Text t_TotalExp{dataPopup, "t_TotalExp"};
  ui::Text t_itemExp{dataPopup, "t_itemExp"};
  ui::Image itemExpBar{dataPopup, "itemExpBar"};
  // Filled with equal numbers of rows by the constructor, so one index addresses the same option
  // in both lists.
  ui::List<BoxOptionRow> prev_GO{dataPopup, "prevOptions"};
  ui::List<BoxOptionRow> next_GO{dataPopup, "nextOptions"};

  ui::Panel box{popup, "box"};
  ui::Image box_background{box, "background"};
  ui::Image box_item_icon{box, "image"};
  ui::Text t_box_ItemName{box, "t_box_ItemName"};
  ui::Text t_box_Count{box, "t_box_Count"};
  CountKeypad keypad;
  ui::Text t_GoldCount{popup, "t_GoldCount"};
  ui::Button useButton;
};

}  // namespace game
