/*
 * Binds the named elements of one card layout to members, so that other code can fill in its texts
 * and show or hide its buttons. Members are built in the order of declaration, each on its parent,
 * so a parent has to stand before whatever hangs on it.
 */
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

// The card of one misc item or rune; inventory/MiscCard.qml shows it.
class EtcItemDetailsUI : public ui::Panel {
 public:
  EtcItemDetailsUI(ui::Widget& parent, bool inBag) : Panel(parent, "card"), inBag(inBag) {}

  // Goes through the children of the panel, so a button added under it later is covered without a
  // change here.
  void HideButtons() {
    for (ui::Widget* button : buttons.children()) button->Hide();
  }

  // Only the bag's card offers to use, sell and follow its item.
  const bool inBag;

  ui::Image background{*this, "background"};
  ui::Image item_Icon{*this, "image"};
  ui::Text t_ItemName{*this, "t_ItemName"};
  ui::Text t_ItemCount{*this, "t_ItemCount"};
  ui::Text t_ItemType{*this, "t_ItemType"};
  ui::Text t_ItemGrade{*this, "t_ItemGrade"};
  ui::Text t_Descript{*this, "t_Descript"};
  ui::List<ui::Text> t_GetWhere{*this, "t_GetWhere"};

  ui::Panel buttons{*this, "buttons"};
  ui::Button button_Sell{buttons, "sell"};
  ui::Button button_Making{buttons, "craft"};
  ui::Button button_Rune_Making{buttons, "craftRune"};
  ui::Button button_shortcuts{buttons, "shortcut"};
  ui::Button button_Use{buttons, "use"};
  ui::Button button_hyperlink{buttons, "link"};
  ui::Button button_UnEquip{buttons, "unequip"};
  ui::Button button_Percent{buttons, "chances"};
  ui::Button button_DropPotionInfo{buttons, "dropInfo"};
  ui::Button button_DirectUse{buttons, "directUse"};
  // Hangs on the use button and starts hidden, so it must stay declared after that button.
  ui::Panel useAlert{button_Use, "alert", ui::kHidden};
};

}  // namespace game
