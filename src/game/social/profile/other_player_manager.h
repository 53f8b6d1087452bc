#pragma once

#include <vector>

#include "platform/engine/object.h"

namespace game {

class Item;

// Another player's profile.
// UNBUILT: only what others call.
class OtherPlayerManager : public engine::Manager<OtherPlayerManager> {
 public:
  bool on = false;
  // What that player wears.
  std::vector<Item*> equipItemList;
};

}  // namespace game
