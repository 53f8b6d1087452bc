#pragma once

#include <vector>

#include "platform/engine/object.h"

namespace game {

class FOGBatchingSetting;
class FOGWindow;
class Item;
struct mapTheme;

// The growth of the map themes, which is fed with equipment. Nothing opens its window or hands it a piece;
// saved growth levels count in the totals all the same.
class FOGManager : public engine::Manager<FOGManager> {
 public:
  FOGManager();
  ~FOGManager() override;

  void Open() {}
  void Close();
  void ThemeSelect(int code);
  void Refresh();

  // Taps on inventory pieces come here while `fog_on` is set.
  void Add_Item(Item&) {}
  void Remove_Item(Item& item);
  void AutoBatch();
  void LevelUp();
  FOGBatchingSetting& batchSetting() const;

  // The map themes by their code, and the extra theme after them.
  static mapTheme& Theme(int code);

  bool fog_on = false;
  int currentTheme = 0;
  // What the pending materials reach, give and cost.
  int nextLevel = 0, expCounts = 0, goldCount = 0;
  std::vector<engine::Handle<Item>> material_Items;

 private:
  void ReleaseMaterials();

  std::unique_ptr<FOGWindow> window_;
};

}  // namespace game
