#pragma once

#include "platform/engine/object.h"

namespace game {

class Item;

// The blacksmith's window, which stands beside the bag's list.
// UNBUILT: only what others call.
class BlackSmithsManager : public engine::Manager<BlackSmithsManager> {
 public:
  static constexpr const char *successSound = "success", *failedSound = "failure";

  static constexpr int kReinforceTab = 0, kMagicGrantTab = 1, kPromotionTab = 2, kPotentialTab = 3,
                       kPropertyTab = 4, kRuneTab = 5, kAppearanceTab = 6;

  void BlackSmithOpen() {}
  void SelectTab(int /*tab*/) {}
  void ItemSelect(Item& /*piece*/) {}
  bool IsOpenOn(int /*tab*/) const { return false; }
  void Close() {}

  bool on = false;
  // The selected piece.
  engine::Handle<Item> item;
};

}  // namespace game
