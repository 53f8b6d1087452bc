/*
 * Raises a theme's level by using up items and gold. The chosen items stand in `material_Items`,
 * with their experience and gold summed in `expCounts` and `goldCount`; list and sums must change
 * together. `Refresh` derives `nextLevel` from the sums, and `LevelUp` commits that value, so each
 * change to the materials needs a `Refresh` before it.
 */
#include "game/characters/theme_growth/fog_manager.h"

#include "game/characters/theme_growth/fog_window.h"
#include "game/characters/totals/ability_manager.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/shell/hub.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "game/tables/world/map_db.h"

namespace game {
namespace {

constexpr int kTopLevel = 200;
constexpr int kGoldPerGrade = 1000;

// Grade code 0 costs 1000 gold, code 2 costs 3000.
int MaterialGold(const Item& item) { return (Code(item.item_Info->grade) + 1) * kGoldPerGrade; }

// Never below the saved level: sheets that lack the last rows cannot tell how far beyond them it lies.
int LevelReached(const mapTheme& theme, std::int64_t exp) {
  // Finds the first row that is still out of reach; the level is the index before it. With rows at
  // 0, 100 and 300, 150 experience stops at index 2 and gives level 1. The rows must be in
  // ascending order.
  const auto beyond =
      std::ranges::find_if(theme.fog_info, [exp](const FOG& row) { return exp < row.condition_Exp; });
  return std::max(theme.level, static_cast<int>(beyond - theme.fog_info.begin()) - 1);
}

void Unmark(Item& item) { item.material_in = item.selectFrame = false; }

}  // namespace

FOGManager::FOGManager() : window_(std::make_unique<FOGWindow>(*this)) {}

FOGManager::~FOGManager() = default;

// A code past the last theme of the map table means the extra `newTheme`. The reference is to the
// stored theme, so `LevelUp` writes straight into it.
mapTheme& FOGManager::Theme(int code) {
  std::vector<mapTheme>& themes = MapDB::instance().mapThemes;
  return code < std::ssize(themes) ? themes.at(code) : FOG_DB::instance().newTheme;
}

void FOGManager::Close() {
  fog_on = false;
  ReleaseMaterials();
  InventoryManager& inventory = InventoryManager::instance();
  inventory.inventoryButtons.Show();
  inventory.fogButtons.Hide();
  // The back stack entry goes only once the fade has finished.
  window_->FadeOut([this] { BackStack::NormalPopBackStack(this, &FOGManager::Close); });
}

void FOGManager::ThemeSelect(int code) {
  // Materials are not carried over to another theme; the `Refresh` below then starts from empty
  // sums.
  ReleaseMaterials();
  currentTheme = code;
  window_->FadeThemeIn();
  Refresh();
}

void FOGManager::Refresh() {
  const mapTheme& theme = Theme(currentTheme);
  nextLevel = LevelReached(theme, theme.exp + expCounts);
  window_->Refresh();
}

void FOGManager::Remove_Item(Item& item) {
  // An item that is not a material must leave the sums alone.
  if (std::erase(material_Items, &item) == 0) return;
  Unmark(item);
  expCounts -= ItemExpDB::instance().GetMaterialExp(item);
  goldCount -= MaterialGold(item);
  Refresh();
}

void FOGManager::AutoBatch() {
  if (Theme(currentTheme).level >= kTopLevel) return;
  // The batch replaces the earlier choice, so no item is counted twice.
  ReleaseMaterials();
  for (Item* item : InventoryManager::instance().items) {
    if (batchSetting().Admits(*item)) Add_Item(*item);
  }
  Refresh();
}

FOGBatchingSetting& FOGManager::batchSetting() const { return window_->batchSetting; }

void FOGManager::LevelUp() {
  if (material_Items.empty()) return Toast("FOG_17");
  GoodsManager& wallet = GoodsManager::instance();
  if (!wallet.Goods_Compare(Goods::Gold, goldCount)) return Toast("FOG_18");

  mapTheme& theme = Theme(currentTheme);
  theme.level = nextLevel;
  // Experience is capped at the last row but never lowered: with a last row of 300, 250 + 100
  // becomes 300, while a theme already at 400 stays there.
  theme.exp =
      std::max(theme.exp, std::min<std::int64_t>(theme.exp + expCounts, theme.fog_info.back().condition_Exp));
  MapDB::instance().FOGLevelSave(currentTheme);
  wallet.Goods_Decrease(Goods::Gold, goldCount, true);
  // Has to come before the materials are released, which empties the list.
  AchivementManager::instance().AchivementCount(AchivementCategorie::신의힘, std::ssize(material_Items));

  InventoryManager& inventory = InventoryManager::instance();
  for (const engine::Handle<Item>& item : material_Items) {
    if (item) inventory.ItemDelete(*item);
  }
  CollectManager::instance().HaveItemAllCheck();
  ReleaseMaterials();

  // With the sums back at zero, this sets `nextLevel` to the level just reached.
  Refresh();
  AbilityManager::instance().SetAll();
  inventory.InventoryCount();
  inventory.Inventory_Save();
  Toast("FOG_19", theme.name);
}

// Only takes the marks off; the items themselves stay in the inventory. Handles are tested because
// `LevelUp` deletes the items first. `nextLevel` is 0 afterwards, until the next `Refresh`.
void FOGManager::ReleaseMaterials() {
  for (const engine::Handle<Item>& item : material_Items) {
    if (item) Unmark(*item);
  }
  material_Items.clear();
  nextLevel = expCounts = goldCount = 0;
}

}  // namespace game
