#pragma once

#include "platform/engine/object.h"

namespace game {

class Item;

// Turns pieces into gold.
// UNBUILT: only what others call.
class DecomManager : public engine::Manager<DecomManager> {
 public:
  void Decomposition_WithInventory() {}
  void Decomposition_Button() {}
  void Add_Item(Item& /*piece*/) {}
  void Remove_Item(Item& /*piece*/) {}
  void Close() {}
  // Whether the drop was decomposed instead of being kept.
  bool AutoDecom(int /*itemCode*/) { return false; }

  bool decom_on = false;
};

}  // namespace game
