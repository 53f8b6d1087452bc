#pragma once

#include <cstdint>
#include <vector>

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/blacksmith/smith_option_row.h"
#include "game/equipment_growth/filters/filter_setting.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

class Item;
struct Item_info;

// The blacksmith's level-up tab: the worked piece eats pieces of the bag, which the player taps or a batch
// picks by its filter. Drops feed the worn pieces through `AutoLevelUp`, also while the tab is shown, so the
// picked pieces are held by handle and every level is worked out from the experience.
class LevelUpManager : public engine::Manager<LevelUpManager> {
 public:
  static constexpr int kMainAbilityRows = 4;

  LevelUpManager();

  // The details' level-up button: opens the blacksmith on this tab for the piece shown.
  void Open();
  // Leaves the picking of materials.
  void Close();
  // Taps on the bag's pieces pick materials from now on.
  void LevelUpOn();
  // Draws the worked piece and every preview.
  void UIRefresh();
  void Add_Item(Item& piece);
  void Remove_Item(Item& piece);
  void LevelRefresh();
  void AbilityRefresh();
  void GoldRefresh();
  // Feeds the picked materials to the worked piece.
  void LevelUp();
  // Picks afresh whatever the batch filter lets through.
  void AutoBatch();
  // Whether the drop was fed to a worn piece, and paid for, instead of being kept.
  bool AutoLevelUp(int itemCode);

  // What a piece adds to the preview's gold: by its grade, whatever its experience.
  static std::int64_t MaterialGold(const Item& piece);
  // What feeding a dropped piece of that grade to a worn one costs.
  static std::int64_t AutoLevelUpGold(int grade);

  std::vector<engine::Handle<Item>> material_Items;
  bool levelUp_On = false;
  int nextLevel = 0;
  int expCounts = 0;
  std::int64_t goldCount = 0;
  // Made with the scene, before the bag loads.
  LevelUpBatchSetting batchSetting;
  AutoLevelUpSetting autoLevelUpSetting;

  ui::Panel& page;
  SmithPieceHeader header{page, "MagicGrant_1"};
  ui::Panel preview{page, "preview"};
  ui::Text t_Prev_ItemLevel{preview, "t_Prev_ItemLevel"};
  ui::Text t_Next_ItemLevel{preview, "t_Next_ItemLevel"};
  ui::Text t_TotalExp{preview, "t_TotalExp"};
  ui::Text t_itemExp{preview, "t_itemExp"};
  ui::Image itemExpBar{preview, "itemExpBar"};
  ui::List<SmithOptionRow> options{page, "options", kMainAbilityRows};
  ui::Text t_GoldCount{page, "t_GoldCount"};
  ui::Button batchSettingButton{page, "batchSetting", [this] { batchSetting.Open(); }};
  ui::Button autoSettingButton{page, "autoSetting", [this] { autoLevelUpSetting.Open(); }};

  // Under the bag's list while materials are picked.
  ui::Panel buttons;
  ui::Button autoBatchButton{buttons, "autoBatch", [this] { AutoBatch(); }};
  ui::Button levelUpButton{buttons, "levelUp", [this] { LevelUp(); }};

 private:
  // Drops the picked pieces that have gone meanwhile, and sums the rest afresh.
  void Recount();
  void ReleaseAll();
  // Refuses a piece as material for the worked piece, with its toast.
  bool Refuses(const Item& target, const Item& piece) const;
  // The worn piece that a drop of that row would feed, if any.
  Item* Receiver(const Item_info& row) const;
};

}  // namespace game
