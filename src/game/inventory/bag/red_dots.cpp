// The red dots of the bag and of its slots.

#include <algorithm>

#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/tables/item_count.h"
#include "game/tables/items/item_db.h"

namespace game {
namespace {

constexpr int kLevelUpGoldPerGrade = 1000;
constexpr int kPromotionGoldPerGrade = 10000;

// The price grows by one step per grade, counted from code 0: at 1000 per grade, code 0 needs 1000
// gold and code 3 needs 4000. The gold is only compared here, not taken.
bool CanPay(int goldPerGrade, const Item_info& row) {
  return GoodsManager::instance().Goods_Compare(Goods::Gold, goldPerGrade * (Code(row.grade) + 1));
}

// One level-up piece in the bag is enough for any row, so that is asked first. Outside the special
// case below, the material is a piece of the same type that is neither worn nor locked.
bool HasMaterialFor(const Item_info& row) {
  const InventoryManager& bag = InventoryManager::instance();
  if (!bag.partByItems[Code(ItemPart::레벨업)].items.empty()) return true;
  // Worn pieces are in the part's list as well, so two entries mean one besides the piece that
  // asks.
  if (row.part == ItemPart::보조무기) return bag.partByItems[Code(row.part)].items.size() >= 2;
  return std::ranges::any_of(bag.typeByItems.at(Code(row.type)).items,
                             [](const Item* other) { return !other->equip_status && !other->isLock; });
}

// The stones from which the promotion dot is lit.
Etcitem_Info StonesFor(const Item_info& row) {
  using enum EtcItems;
  const int grade = Code(row.grade);
  if (row.part == ItemPart::보조무기) {
    // Code 0 gives 10 stones and code 5 gives 160; above that the counts are fixed, 500 at 6 and
    // 1500 beyond.
    return {보조무기승급석, grade < 6 ? 30 * grade + 10 : grade == 6 ? 500 : 1500};
  }
  // Each kind of stone comes for weapons, armour and accessories, in that order.
  const auto ofType = [&row](EtcItems weaponStone) { return EtcItems{Code(weaponStone) + Code(row.type)}; };
  const bool wing = row.part == ItemPart::날개;
  if (grade < 4) return {ofType(무기승급석), 20 * grade + 10};
  // Code 4 asks for 40 and code 5 for 80, which wings double to 80 and 160.
  if (grade < 6) return {ofType(제라스의무기승급석), (wing ? 2 : 1) * (40 * grade - 120)};
  if (grade == 6) return {ofType(천상의무기승급석), wing ? 30 : 15};
  // Code 7 asks for 10 stones, or 30 for wings.
  return {ofType(천신의무기승급석), (wing ? 3 : 1) * (10 * grade - 60)};
}

bool CanBePromoted(const Item_info& row) {
  if (row.upgradeCode == 0) return false;
  return row.part != ItemPart::날개 || (row.grade >= ItemGrade::SR && row.grade <= ItemGrade::SSR);
}

bool BeatsWhatIsWorn(const Item& item, const ui::List<EquipSlot>& slots) {
  if (item.IsLevelUpPiece()) return false;
  const int first = Code(item.item_Info->part);
  if (!slots[first].item) return true;
  if (item.equip_status) return false;
  // The comparison is strict, so a piece that merely equals the worn one lights nothing.
  const auto beats = [&](int slot) { return slots[slot].item && item.totalCP > slots[slot].item->totalCP; };
  return beats(first) || (EquipSlot::ComesInPairs(item.item_Info->part) && beats(first + 1));
}

}  // namespace

bool Item::AlertRefresh() {
  const bool lit = CanPay(kLevelUpGoldPerGrade, *item_Info) && HasMaterialFor(*item_Info);
  if (equipSlot) equipSlot->noti.SetActive(lit);
  return lit;
}

bool Item::UpgradeAlertRefresh() {
  const Etcitem_Info stones = StonesFor(*item_Info);
  // The tests stop at the first that fails, so the stones worked out for a row that cannot be
  // promoted are never counted.
  const bool lit = CanBePromoted(*item_Info) && level >= maxLevel() &&
                   InventoryManager::instance().GetEtcItemCount(stones.type) >= stones.count &&
                   CanPay(kPromotionGoldPerGrade, *item_Info);
  if (equipSlot) equipSlot->noti.SetActive(lit);
  return lit;
}

void InventoryManager::AlertRefresh(bool autoEquip) {
  onLevelUp = false;
  for (Item* item : equipItems) {
    if (item->IsLevelUpPiece()) continue;
    // Unlike ||, |= runs the right side even when onLevelUp is already true. Each worn piece must
    // be asked, because the call also sets the dot on its slot.
    onLevelUp |= item->level < item->maxLevel() ? item->AlertRefresh() : item->UpgradeAlertRefresh();
  }
  // With false the auto-equip dot keeps its last state, which RefreshMainAlert then reads.
  if (autoEquip) {
    screen.autoEquipAlert.SetActive(
        std::ranges::any_of(items, [this](const Item* item) { return BeatsWhatIsWorn(*item, equipSlots); }));
  }
  RefreshMainAlert();
}

void InventoryManager::EtcItemAlertRefresh() {
  screen.consumablesAlert.SetActive(
      std::ranges::any_of(etc_Items, [](const EtcItem* entry) { return entry->useAlert && entry->shown(); }));
  RefreshMainAlert();
}

// Reads the state the other dots were left in and recomputes none of them, so it has to run after
// they are set.
void InventoryManager::RefreshMainAlert() {
  screen.mainAlert.SetActive(screen.autoEquipAlert.active() || onLevelUp || screen.consumablesAlert.active());
}

}  // namespace game
