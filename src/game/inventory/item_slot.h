#pragma once

#include "platform/ui/controls.h"

namespace game {

// A kind of equipment with a count, such as a quest's reward. A tap opens its details. The kit's GameTile
// shows it.
class ItemSlot : public ui::Button {
 public:
  ItemSlot(ui::Widget& parent, std::string name);

  void Set(int code, int count);
  void DetailOpen();

  int item_code = 0;
  ui::Image background{*this, "background"};
  ui::Image icon{*this, "image"};
  ui::Text t_Count{*this, "count"};
};

}  // namespace game
