#pragma once

#include "platform/engine/handle.h"

namespace game {

struct ErcItem_info;

// The inventory's slot for one misc item.
// UNBUILT: only what the tables read.
class EtcItem : public engine::Tracked {
 public:
  ErcItem_info* etc_Item_Info = nullptr;
};

}  // namespace game
