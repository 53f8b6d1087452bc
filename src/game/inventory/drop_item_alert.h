#pragma once

#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

class Item;

// The toast that names a dropped piece. A new drop replaces it.
class DropItemAlert : public engine::Manager<DropItemAlert> {
 public:
  DropItemAlert();

  void Open(const Item& item);
  // For a drop that was used up before it became a piece.
  void OpenWithCode(int code);

 private:
  void Flash();

  ui::Panel toast;
  ui::Image background{toast, "background"};
  ui::Image icon{toast, "image"};
  ui::Text t_ItemName{toast, "t_ItemName"};
  engine::Tween anim, anim_2;
};

}  // namespace game
