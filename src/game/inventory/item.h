#pragma once

#include "platform/engine/handle.h"

namespace game {

struct Item_info;

// One owned piece of equipment.
// UNBUILT: only what the tables read.
class Item : public engine::Tracked {
 public:
  Item_info* item_Info = nullptr;
  // An `item_Property`.
  int property = 0;
  int exp = 0;
};

}  // namespace game
