#pragma once

#include "platform/engine/handle.h"

namespace game {

struct ErcItem_info;

// The bag's entry for one misc item; the row's `slot` points back to it. It holds no widgets: the bag's tile
// follows it by itself. One made on the spot serves to show a row in a pop-up.
class EtcItem : public engine::Tracked {
 public:
  explicit EtcItem(ErcItem_info& row) : etc_Item_Info(&row) {}

  // After every change of the count.
  void Refresh();
  // A tap on its tile.
  void Select();

  // Whether the bag lists it: it is held, and no currency.
  bool shown() const;
  // Whether it is a health or a mana potion.
  bool IsPotion() const;

  ErcItem_info* etc_Item_Info;
  // The marks of its tile: the chosen shortcut potion, the open details, and the red dot of what can be used.
  bool equipMark = false;
  bool selectFrame = false;
  bool useAlert = false;
};

}  // namespace game
