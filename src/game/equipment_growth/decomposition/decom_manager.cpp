/*
 * Runs the decomposition of gear around one shared list, decom_Items, which hand picks, grade
 * picks and the batch filter fill through Pick. Refresh rewrites the gold and count labels from
 * that list, Decomposition turns it into gold, and Close empties it and gives the bag its usual
 * buttons back. Open and Close push and pop the same back-stack entry. AutoDecom stands apart: it
 * takes an item code, uses neither list nor panel, and pays at once.
 */
#include "game/equipment_growth/decomposition/decom_manager.h"

#include <algorithm>
#include <utility>

#include "game/equipment_growth/decomposition/decom_window.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/piece_change.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/settings/auto_combat_setting.h"
#include "game/shell/settings/setting_manager.h"
#include "game/tables/items/item_db.h"

namespace game {
namespace {

// The main quest from which pieces may be decomposed by hand.
constexpr int kUnlockingMainQuest = 2;
constexpr int kSwitchOn = 1;

// Sets the flag that Pick tests and the selection frame from one value, so the two agree after
// each call.
void Mark(Item& piece, bool picked) { piece.decom_in = piece.selectFrame = picked; }

bool Free(const Item& piece) { return !piece.equip_status && !piece.isLock; }

// The grade's box; grades without one pass no filter.
bool GradeTicked(const FilterSetting& filter, int grade) {
  // HasGradeBox comes first, so Checked is not asked about a grade that has no box.
  return HasGradeBox(grade) && filter.Checked(grade);
}

}  // namespace

DecomManager::DecomManager() : window_(std::make_unique<DecomWindow>(*this)) {}

// Defined here because the header only forward-declares DecomWindow, and unique_ptr needs the
// complete type to delete it.
DecomManager::~DecomManager() = default;

void DecomManager::Open() {
  InventoryManager& bag = InventoryManager::instance();
  bag.inventoryButtons.Hide();
  bag.decomButtons.Show();
  decom_on = true;
  Refresh();
  window_->decom_panel.Show();
  BackStack::PushBackStack(this, &DecomManager::Close);
}

void DecomManager::Decomposition_WithInventory() {
  if (decom_on) return;
  batchSetting.Load();
  Open();
}

void DecomManager::Decomposition_Button() {
  const engine::Handle<Item> shown = ItemDetails::instance().item;
  if (!shown) return;
  Item& piece = *shown;
  // Worn and locked pieces are refused before the details close or the panel opens, so a refusal
  // changes nothing on screen but the message.
  if (piece.equip_status) return Toast("Decom_11");
  if (piece.isLock) return Toast("Decom_10");
  ItemDetails::instance().Close_Detail();
  if (!decom_on) Open();
  Add_Item(piece);
}

void DecomManager::Add_Item(Item& piece) {
  if (piece.item_Info->detailType == Detail_Type::레벨업) return Toast("Decom_13");
  if (piece.equip_status) {
    piece.decom_in = false;
    return Toast("Decom_11");
  }
  if (piece.isLock) {
    piece.decom_in = false;
    return Toast("Decom_10");
  }
  if (piece.item_Info->decom_Cost <= 0) return Toast("Decom_12");
  Pick(piece);
  Refresh();
}

// Lists a piece at most once: without the decom_in test a second pick would count its cost twice
// in TotalGold and hand it twice to ConsumePieces.
void DecomManager::Pick(Item& piece) {
  if (piece.decom_in) return;
  Mark(piece, true);
  decom_Items.emplace_back(piece);
}

void DecomManager::Remove_Item(Item& piece) {
  Mark(piece, false);
  // Empty handles go in the same sweep. When the last piece is taken out, the check below closes
  // the panel.
  std::erase_if(decom_Items,
                [&piece](const engine::Handle<Item>& picked) { return !picked || picked.get() == &piece; });
  Refresh();
  if (decom_Items.empty()) Close();
}

void DecomManager::Add_All_Item(int grade) {
  for (Item* piece : InventoryManager::instance().items) {
    if (Code(piece->item_Info->grade) == grade && Free(*piece)) Pick(*piece);
  }
  Refresh();
}

void DecomManager::AutoBatch() {
  // The batch replaces earlier picks instead of adding to them, and the Refresh after it shows
  // zero even if no piece passes the filter.
  ReleaseAll();
  Refresh();
  const DecomBatchingSetting& filter = batchSetting;
  for (Item* piece : InventoryManager::instance().items) {
    const Item_info& row = *piece->item_Info;
    // Skipped here because Add_Item would raise a message for each worn, locked, level-up or
    // zero-price piece.
    if (row.decom_Cost == 0 || !Free(*piece) || row.detailType == Detail_Type::레벨업) continue;
    if (!GradeTicked(filter, Code(row.grade))) continue;
    if (!filter.Checked(DecomBatchingSetting::kKindBox + Code(row.type))) continue;
    // A reinforced piece needs its own box ticked, a magic-granted one needs the other, and a
    // piece that is both needs both.
    if (piece->reinforce != 0 && !filter.Checked(DecomBatchingSetting::kReinforcedBox)) continue;
    if (piece->magicGrant != 0 && !filter.Checked(DecomBatchingSetting::kMagicGrantBox)) continue;
    Add_Item(*piece);
  }
}

std::int64_t DecomManager::TotalGold() const {
  std::int64_t sum = 0;
  for (const engine::Handle<Item>& piece : decom_Items) {
    if (piece) sum += piece->item_Info->decom_Cost;
  }
  return sum;
}

void DecomManager::Refresh() {
  // A drop consumed meanwhile leaves an empty handle behind.
  std::erase_if(decom_Items, [](const engine::Handle<Item>& piece) { return !piece; });
  window_->t_Reward_Gold.text = GameSystem::TranslateNumber(static_cast<double>(TotalGold()));
  window_->t_Count.text = Localize("Decom_Picked", std::ssize(decom_Items));
}

void DecomManager::Decomposition() {
  if (QuestManager::instance().currentMainQuest < kUnlockingMainQuest) return Toast("Decom_14");
  // Sweeps out empty handles first, so the check below and the achievement count see live pieces
  // only.
  Refresh();
  if (decom_Items.empty()) return Toast("Decom_16");
  decom_on = false;
  AchivementManager::instance().AchivementCount(AchivementCategorie::장비분해, std::ssize(decom_Items));

  std::int64_t sum = 0;
  std::vector<Item*> pieces;
  // The exchange empties the member before the pieces are consumed, so ReleaseAll in Close has
  // nothing left to unmark. Costs are summed in this loop because they are read through the
  // pieces, which are consumed right after it.
  for (const engine::Handle<Item>& piece : std::exchange(decom_Items, {})) {
    if (!piece) continue;
    sum += piece->item_Info->decom_Cost;
    pieces.push_back(piece.get());
  }
  ConsumePieces(pieces, false);
  Close();

  GoodsManager::instance().Goods_Increase(Goods::Gold, sum, true);
  InventoryManager& bag = InventoryManager::instance();
  bag.InventoryCount();
  bag.Inventory_Save();
  Toast("Decom_15");
}

void DecomManager::ReleaseAll() {
  for (const engine::Handle<Item>& piece : decom_Items) {
    if (piece) Mark(*piece, false);
  }
  decom_Items.clear();
}

void DecomManager::Close() {
  InventoryManager& bag = InventoryManager::instance();
  bag.inventoryButtons.Show();
  bag.decomButtons.Hide();
  decom_on = false;
  ReleaseAll();
  window_->decom_panel.Hide();
  BackStack::NormalPopBackStack(this, &DecomManager::Close);
}

bool DecomManager::AutoDecom(int itemCode) {
  if (SettingManager::instance().autoCombatSetting.autoDecom_level != kSwitchOn) return false;
  const Item_info& row = ItemDB::instance().items_info.at(itemCode);
  if (!GradeTicked(autoDecomSetting, Code(row.grade))) return false;
  const int kind = Code(row.type);
  // Kinds outside 0 to 장신구 are kept as drops, so no box beyond that range is looked up.
  if (kind < 0 || kind > Code(Item_Type::장신구)) return false;
  if (!autoDecomSetting.Checked(AutoDecomSetting::kKindBox + kind)) return false;
  GoodsManager::instance().Goods_Increase(Goods::Gold, row.decom_Cost, false);
  AchivementManager::instance().AchivementCount(AchivementCategorie::장비분해, 1, false);
  return true;
}

}  // namespace game
