#pragma once

#include "game/save/data_manager.h"
#include "platform/ui/controls.h"

namespace game {

// One server group in the list to choose from.
class GroupListItem : public ui::Button {
 public:
  GroupListItem(ui::Widget& parent, std::string name, GroupData group);

  void Init();
  void Select();

  GroupData data;
  ui::Text t_GroupName{*this, "t_GroupName"};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  ui::Panel RecommendMark{*this, "RecommendMark"};
};

}  // namespace game
