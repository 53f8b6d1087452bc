#pragma once

#include "platform/engine/object.h"

namespace game {

// The blacksmith's rune tab.
// UNBUILT: only what others call.
class RuneManager : public engine::Manager<RuneManager> {
 public:
  // Redraws the entry of that rune in the list.
  void RefreshRune(int /*runeCode*/) {}
  // Takes out the rune that the details show.
  void UnEquip() {}
  // Redraws the tab for the blacksmith's worked piece.
  void Refresh() {}

  static constexpr const char* noneSlotIcon = "icon/ui-plus/slate";
  static constexpr const char* lockSlotIcon = "icon/padlock/slate";
};

}  // namespace game
