#pragma once

#include "platform/engine/object.h"

namespace game {

class EtcItem;
class Item;

// Feeds level-up boxes to a piece.
// UNBUILT: only what others call.
class LevelUpBoxManager : public engine::Manager<LevelUpBoxManager> {
 public:
  void Open(EtcItem& /*box*/) {}
  void AddTargetItem(Item& /*piece*/) {}
  void Close() {}

  bool levelUp_On = false;
};

}  // namespace game
