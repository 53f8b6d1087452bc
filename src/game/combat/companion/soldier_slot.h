#pragma once

#include "game/save/data_manager.h"
#include "platform/ui/controls.h"

namespace game {

// One character slot in the companion window.
class SoldierSlot : public ui::Button {
 public:
  SoldierSlot(ui::Widget& parent, std::string name, int slotNumber);

  // A summary of level 0 is an empty entry.
  void Set(const DataManager::Character_Info& character);
  void Select();

  const int slotNumber;
  ui::Panel infomation_GO{*this, "information"};
  ui::Image icon{infomation_GO, "image"};
  ui::Text t_Nickname{infomation_GO, "t_Nickname"};
  ui::Text t_Class{infomation_GO, "t_Class"};
  ui::Text t_Level{infomation_GO, "t_Level"};
  ui::Panel plus_GO{*this, "plus"};
  ui::Panel light_GO{*this, "mark", ui::kHidden};
  ui::Panel participationMark{*this, "participation", ui::kHidden};
};

}  // namespace game
