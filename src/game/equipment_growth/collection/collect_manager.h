#pragma once

#include "game/tables/items/item_db.h"
#include "platform/engine/object.h"

namespace game {

class Item;

// One row of the collection book.
struct Collection {
  // What it adds to the totals once it is complete.
  MainAbility ability;
};

// The collection book.
// UNBUILT: only what others call.
class CollectManager : public engine::Manager<CollectManager> {
 public:
  void HaveItemCheck(const Item& /*piece*/, bool /*notAll*/) {}
  void DeleteItemCheck(const Item& /*piece*/) {}
  void HaveItemAllCheck() {}

  std::vector<const Collection*> CompleteCollections;
};

}  // namespace game
