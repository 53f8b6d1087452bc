#pragma once

#include "game/equipment_growth/filters/filter_setting.h"
#include "platform/engine/object.h"

namespace game {

class Item;

// Feeds pieces to a piece.
// UNBUILT: only what others call.
class LevelUpManager : public engine::Manager<LevelUpManager> {
 public:
  void Open() {}
  void Close() {}
  // The blacksmith's level-up tab: enters the mode, and redraws it for the worked piece.
  void LevelUpOn() {}
  void UIRefresh() {}
  void Add_Item(Item& /*piece*/) {}
  void Remove_Item(Item& /*piece*/) {}
  // Whether the drop was fed to a worn piece instead of being kept.
  bool AutoLevelUp(int /*itemCode*/) { return false; }

  bool levelUp_On = false;
  // Made with the scene, before the bag loads.
  LevelUpBatchSetting batchSetting;
  AutoLevelUpSetting autoLevelUpSetting;
};

}  // namespace game
