#pragma once

#include "game/inventory/count_keypad.h"
#include "game/shell/widgets/popup.h"

namespace game {

struct ErcItem_info;

// Asks how many of a misc item to use or to sell.
class CountPopup : public PopupController_Blur {
 public:
  CountPopup(std::string name, std::string layout, ui::Action ok, ui::Action close);

  void ShowItem(const ErcItem_info& row);

  CountKeypad keypad{*this, "keypad"};
  // What a sale brings.
  ui::Text t_SellGoldCount{*this, "t_SellGoldCount", ui::kHidden};

 private:
  ui::Image itemBackground{*this, "itemBackground"};
  ui::Image item_icon{*this, "item_icon"};
  ui::Text t_ItemName{*this, "t_ItemName"};
  ui::Text t_Count{*this, "t_Count"};
  ui::Button ok_, close_;
};

}  // namespace game
