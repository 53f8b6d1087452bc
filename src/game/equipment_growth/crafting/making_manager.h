#pragma once

#include "platform/engine/object.h"

namespace game {

struct Craftable;

// The crafting window.
// UNBUILT: only what others call.
class MakingManager : public engine::Manager<MakingManager> {
 public:
  bool IsOpen() const { return false; }
  void Open() {}
  void Close() {}
  // Selects the main category, the sub category and the entry of the row's `making_Link`.
  void SelectRecipe(const Craftable& /*row*/) {}
  // The viewer of one recipe.
  bool IsViewOpen() const { return false; }
  void ViewClose() {}
};

}  // namespace game
