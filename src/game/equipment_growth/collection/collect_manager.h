#pragma once

#include "platform/engine/object.h"

namespace game {

class Item;

// The collection book.
// UNBUILT: only what others call.
class CollectManager : public engine::Manager<CollectManager> {
 public:
  void HaveItemCheck(const Item& /*piece*/, bool /*notAll*/) {}
  void DeleteItemCheck(const Item& /*piece*/) {}
  void HaveItemAllCheck() {}
};

}  // namespace game
