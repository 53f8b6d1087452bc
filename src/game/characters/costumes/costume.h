#pragma once

#include "platform/ui/controls.h"

namespace game {

struct Costume_info;

// One costume in the wardrobe's list. Whether it is owned or worn is kept in its table row.
class Costume : public ui::Button {
 public:
  Costume(ui::Widget& parent, std::string name, int id);

  void Select();
  // Grey until it is owned, and marked while it is worn.
  void Refresh();

  Costume_info& costumeInfo;
  ui::Panel selectFrame{*this, "mark", ui::kHidden};

 private:
  ui::Text t_Name{*this, "t_Name"};
  ui::Image background{*this, "background"};
  ui::Image icon{*this, "image"};
  ui::Panel equipMark{*this, "equipMark", ui::kHidden};
};

}  // namespace game
