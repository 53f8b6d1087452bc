/*
 * Runs the two count pop-ups for misc items, one to use several at once and one to sell them.
 * Opening a pop-up stores the item in currentItem and resets the keypad; confirming reads the
 * keypad, checks the number against the stack, acts, and closes the pop-up, which clears
 * currentItem again. Both pop-ups share that one handle, so the confirm and price handlers may run
 * only between an opening and its closing.
 */
#include "game/inventory/misc/etc_item_manager.h"

#include <algorithm>

#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/count_popup.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/inventory/misc/use_kind.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/etc_item_db.h"

namespace game {
namespace {

constexpr std::int64_t kMostEquipmentBoxes = 1000;
constexpr std::int64_t kMostGoldBoxes = 10000;

// Upper end of the keypad for one batch: the smaller of the stack and the cap of its kind. With
// 2500 equipment boxes held it is 1000, with 40 held it is 40. Kinds without a cap are bounded by
// the stack alone.
std::int64_t LargestBatch(const ErcItem_info& row) {
  switch (UseKindOf(row)) {
    case UseKind::EquipmentBox:
    case UseKind::EquipmentDrawBox:
      return std::min(row.count, kMostEquipmentBoxes);
    case UseKind::GoldBox:
      return std::min(row.count, kMostGoldBoxes);
    default:
      return row.count;
  }
}

std::int64_t PriceOf(const EtcItem& tile, int count) {
  // The count is widened before the multiplication, so 100000 items at 50000 gold give 5000000000
  // instead of overflowing an int.
  return std::int64_t{count} * tile.etc_Item_Info->sell_Price;
}

}  // namespace

CountPopup::CountPopup(std::string name, std::string layout, ui::Action ok, ui::Action close)
    : PopupController_Blur(Windows(), std::move(name), std::move(layout)),
      ok_(*this, "ok", std::move(ok)),
      close_(*this, "close", std::move(close)) {}

void CountPopup::ShowItem(const ErcItem_info& row) {
  const ItemPalette& palette = InventoryManager::instance();
  itemBackground.picture = palette.background_Images.at(Code(row.grade));
  item_icon.picture = row.image;
  t_ItemName.text = row.name;
  t_ItemName.tint = palette.grade_Colors.at(Code(row.grade));
  t_Count.text = GameSystem::Comma_Set(static_cast<double>(row.count));
}

EtcItemManager::EtcItemManager()
    : batchPopup(std::make_unique<CountPopup>(
          "batchUse", "inventory/BatchUse.qml", [this] { batchOK(); }, [this] { BatchUsePopupClose(); })),
      sellPopup(std::make_unique<CountPopup>(
          "sale", "inventory/Sale.qml", [this] { SellOK(); }, [this] { SellPopupClose(); })) {
  sellPopup->t_SellGoldCount.Show();
  sellPopup->keypad.clampsTyping = false;
  // The handler reads currentItem, which is why SellPopupOpen sets the item before it resets the
  // keypad.
  sellPopup->keypad.onChanged = [this] { RefreshSalePrice(); };
}

EtcItemManager::~EtcItemManager() = default;

// Compares with the row as it stands at the moment of confirming, not with the limit given to the
// keypad on opening. With 5 held, 0 toasts Item_197, 6 toasts Item_192 with the item's name, and 1
// to 5 pass without a toast.
bool EtcItemManager::AcceptsCount(int count) const {
  const ErcItem_info& row = *currentItem->etc_Item_Info;
  if (count <= 0) {
    Toast("Item_197");
  } else if (count > row.count) {
    Toast("Item_192", row.name);
  }
  return count > 0 && count <= row.count;
}

void EtcItemManager::BatchUsePopupOpen(EtcItem& tile) {
  currentItem = tile;
  batchPopup->ShowItem(*tile.etc_Item_Info);
  batchPopup->keypad.Reset(1, LargestBatch(*tile.etc_Item_Info));
  batchPopup->Open();
  BackStack::PushBackStack(this, &EtcItemManager::BatchUsePopupClose);
}

void EtcItemManager::BatchUsePopupClose() {
  currentItem = nullptr;
  batchPopup->Close();
  BackStack::NormalPopBackStack(this, &EtcItemManager::BatchUsePopupClose);
}

void EtcItemManager::batchOK() {
  const int count = batchPopup->keypad.number();
  if (!AcceptsCount(count)) return;
  // Must come before the close, which clears currentItem. Use reports no result, so the pop-up
  // closes even when Use has turned the request down with a toast.
  Use(*currentItem, count);
  BatchUsePopupClose();
}

void EtcItemManager::SellPopupOpen(EtcItem& tile) {
  if (DecomManager& decomposition = DecomManager::instance(); decomposition.decom_on) decomposition.Close();
  currentItem = tile;
  sellPopup->ShowItem(*tile.etc_Item_Info);
  sellPopup->keypad.Reset(0, tile.etc_Item_Info->count);
  RefreshSalePrice();
  sellPopup->Open();
  BackStack::PushBackStack(this, &EtcItemManager::SellPopupClose);
}

void EtcItemManager::SellPopupClose() {
  currentItem = nullptr;
  sellPopup->Close();
  BackStack::NormalPopBackStack(this, &EtcItemManager::SellPopupClose);
}

void EtcItemManager::RefreshSalePrice() {
  const std::int64_t gold = PriceOf(*currentItem, sellPopup->keypad.number());
  sellPopup->t_SellGoldCount.text = GameSystem::TranslateNumber(static_cast<double>(gold));
}

void EtcItemManager::SellOK() {
  const int count = sellPopup->keypad.number();
  if (!AcceptsCount(count)) return;

  // Worked out while currentItem is still set; the same amount is then paid and shown in the
  // toast.
  const std::int64_t gold = PriceOf(*currentItem, count);
  GoodsManager::instance().Goods_Increase(Goods::Gold, gold, true);
  Toast("Item_191", GameSystem::Comma_Set(static_cast<double>(gold)));
  SoundManager::instance().Play("ui_coin");
  InventoryManager::instance().EtcItem_Decerease(currentItem->etc_Item_Info->_enum, count, true);
  // Only now may the handle be cleared, since the price and the removal above both read the item
  // through it.
  SellPopupClose();
  EtcItemDetails::instance().Close_Detail();
  // Adds the number of items sold, not one for each sale.
  AchivementManager::instance().AchivementCount(AchivementCategorie::아이템판매, count, true);
}

}  // namespace game
