#pragma once

#include "game/save/data_manager.h"
#include "platform/ui/controls.h"

namespace game {

// One of the six places in the list of characters.
class CharacterSlot : public ui::Button {
 public:
  CharacterSlot(ui::Widget& parent, std::string name, int slotNumber);

  void Select();
  // `classImage` is the icon of the summary's class.
  void Set(const DataManager::Character_Info& summary, const std::string& classImage);
  // The selected slot is lit, and wider.
  void ShowSelected(bool selected, bool atOnce);

  const int slotNumber;

 private:
  // Its fill is the slot's share of the full width.
  ui::Image layoutElement{*this, "layoutElement"};
  ui::Panel infomation_GO{*this, "infomation"};
  ui::Image icon{infomation_GO, "icon"};
  ui::Text t_Nickname{infomation_GO, "t_Nickname"};
  ui::Text t_Class{infomation_GO, "t_Class"};
  ui::Text t_Level{infomation_GO, "t_Level"};
  ui::Panel plus_GO{*this, "plus"};
  ui::Panel light_GO{*this, "mark", ui::kHidden};
};

}  // namespace game
