#pragma once

#include <memory>
#include <vector>

#include "game/equipment_growth/filters/filter_setting.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"

namespace game {

class Item;
class DecomWindow;

// Turns pieces into gold: those the player picks in the bag, those a batch picks by its filter, and drops
// that the automatic filter lets through. Drops go on being consumed while the panel is open, so the
// selection holds its pieces by handle.
class DecomManager : public engine::Manager<DecomManager> {
 public:
  DecomManager();
  ~DecomManager() override;

  // From the bag's button, with nothing picked.
  void Decomposition_WithInventory();
  // From a piece's details, with that piece picked.
  void Decomposition_Button();
  void Add_Item(Item& piece);
  void Remove_Item(Item& piece);
  // Picks every free piece of that grade, price or not.
  void Add_All_Item(int grade);
  void AutoBatch();
  void Refresh();
  void Decomposition();
  void Close();
  // Whether the drop was decomposed instead of being kept.
  bool AutoDecom(int itemCode);

  // The gold the picked pieces bring.
  std::int64_t TotalGold() const;

  bool decom_on = false;
  std::vector<engine::Handle<Item>> decom_Items;
  // Made with the scene, before the bag loads.
  DecomBatchingSetting batchSetting;
  AutoDecomSetting autoDecomSetting;

 private:
  void Open();
  void Pick(Item& piece);
  void ReleaseAll();

  std::unique_ptr<DecomWindow> window_;
};

}  // namespace game
