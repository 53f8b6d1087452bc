#pragma once

#include "platform/engine/object.h"

namespace game {

class Item;

// The blacksmith's window, which stands beside the bag's list.
// UNBUILT: only what others call.
class BlackSmithsManager : public engine::Manager<BlackSmithsManager> {
 public:
  void BlackSmithOpen() {}
  void ItemSelect(Item& /*piece*/) {}
  void Close() {}

  bool on = false;
};

}  // namespace game
