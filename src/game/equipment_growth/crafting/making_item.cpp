/*
 * Fills the tiles of the crafting window and of its auto-craft popup, and opens the details behind
 * them. Each tile keeps a code together with what tells its kind, and that kind picks the table,
 * the stock and the detail view. Names, pictures and grades come from the tables, while the
 * backgrounds and grade colours come from the inventory manager. A tile must be given its code and
 * kind before it is drawn or tapped.
 */
#include "game/equipment_growth/crafting/making_item.h"

#include "game/equipment_growth/crafting/making_manager.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"

namespace game {
namespace {

constexpr engine::Color kEnough{0, 1, 0, 1};
constexpr engine::Color kShort{1, 0, 0, 1};

}  // namespace

// The first number parts the rows: 0 for materials, 1 for equipment, 2 for the other misc items
// and 3 for runes. The second and third are equal in every branch: the grade for materials and
// runes, the detail type for equipment, and 0 or 1 for the other misc items.
Filing FilingOf(EntryKey key) {
  switch (key.kind) {
    case CraftKind::장비: {
      const int detail = Code(ItemDB::instance().items_info.at(key.code).detailType);
      return {1, detail, detail};
    }
    case CraftKind::룬: {
      // Filed under its grade, and linked to the same page.
      const int grade = GradeOf(key);
      return {3, grade, grade};
    }
    default: {
      const ErcItem_info& row = EtcItemDB::instance().etcItems_info.at(key.code);
      if (row.type == EtcItem_Type::재료) return {0, Code(row.grade), Code(row.grade)};
      return row.type == EtcItem_Type::기타 ? Filing{2, 0, 0} : Filing{2, 1, 1};
    }
  }
}

MakingItem::MakingItem(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { Select(); }) {}

// `isEtcItem` is asked first and wins over `isRune`; with neither set, the code is taken as
// equipment. The same number can stand in all three tables, so wrong flags would show another row.
EntryKey MakingItem::key() const {
  return {isEtcItem ? CraftKind::기타아이템 : isRune ? CraftKind::룬 : CraftKind::장비, itemCode};
}

void MakingItem::Select() { MakingManager::instance().Open_Details(*this); }

void MakingItem::Refresh() {
  const Craftable& shown = row();
  const int grade = GradeOf(key());
  InventoryManager& palette = InventoryManager::instance();
  item_Icon.picture = shown.image;
  background.picture = palette.background_Images.at(grade);
  t_ItemName.text = itemName;
  t_ItemName.tint = palette.grade_Colors.at(grade);
  t_ItemCount.Show();
  // This is what one craft yields: the standard amount for a misc item, and 1 for equipment or a
  // rune.
  t_ItemCount.text =
      isEtcItem ? std::to_string(EtcItemDB::instance().etcItems_info.at(itemCode).standardAmount) : "1";
}

void MakingItem::ViewRefresh(bool target, std::int64_t perCraft) {
  // Refresh has to come first, since it shows the count and writes the yield into it. The lines
  // below then hide it for the target and replace the number.
  Refresh();
  t_ItemCount.SetActive(!target);
  t_ItemCount.text = std::to_string(perCraft);
}

// The alert follows the materials alone; gold plays no part in it.
void MakingItem::possibleCheck() { alert.SetActive(CanCraftOnce(row().making_Recipe)); }

void MakingItem::DetailOpen() const {
  switch (key().kind) {
    case CraftKind::장비:
      ItemDetails::instance().Overlay_Open_Detail(Item::DisplayCopy(itemCode));
      break;
    case CraftKind::룬:
      EtcItemDetails::instance().Open_Rune_Detail(RuneDB::instance().runes_info.at(itemCode));
      break;
    default:
      EtcItemDetails::instance().Overlay_Open_Detail(
          EtcItem(EtcItemDB::instance().etcItems_info.at(itemCode)));
  }
}

MakingMaterial::MakingMaterial(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { Selected(); }) {
  // The row's own text tells the stock against the need.
  etcitemSlot.t_Count.Hide();
}

// Shows the stock against the need for `crafts` crafts. A material asked for 3 times with 4 crafts
// needs 12, so a stock of 15 reads "15 / 12" in green, as does a stock of exactly 12, while 11
// turns red. The material is kept because Selected later needs its kind.
void MakingMaterial::Refresh(const Making_Material& shown, int crafts) {
  makingMaterial = shown;
  InventoryManager& palette = InventoryManager::instance();
  int grade = 0;
  if (shown.rune) {
    const Rune_info& rune = RuneDB::instance().runes_info.at(shown.itemType);
    runeCode = rune.code;
    grade = Code(rune.grade);
    // The slot may have shown a misc item before, so its code is cleared. Going the other way,
    // `runeCode` keeps its old value, and Selected reads it only for a rune material.
    etcitemSlot.item_code = 0;
    etcitemSlot.icon.picture = rune.image;
    etcitemSlot.background.picture = palette.background_Images.at(grade);
    etcitemSlot.t_Count.text = "0";
    t_ItemName.text = rune.name;
  } else {
    const ErcItem_info& row = EtcItemDB::instance().etcItems_info.at(shown.itemType);
    etcitemSlot.Set(shown.itemType, 0);
    grade = Code(row.grade);
    t_ItemName.text = row.name;
  }
  t_ItemName.tint = palette.grade_Colors.at(grade);
  const std::int64_t stock = StockOf(shown);
  // The cast makes the product 64 bits wide, so a large number of crafts does not overflow an int.
  const std::int64_t need = static_cast<std::int64_t>(shown.itemCount) * crafts;
  t_ItemCount.text = GameSystem::Comma_Set(static_cast<double>(stock)) + " / " +
                     GameSystem::Comma_Set(static_cast<double>(need));
  t_ItemCount.tint = stock >= need ? kEnough : kShort;
}

void MakingMaterial::Selected() {
  if (makingMaterial.rune) {
    EtcItemDetails::instance().Open_Rune_Detail(RuneDB::instance().runes_info.at(runeCode));
  } else {
    etcitemSlot.DetailOpen();
  }
}

// `code` is always looked up among the misc items. The target comes with a count of 0 that stays
// hidden, while a material shows the amount that the plan takes of it.
void AutoMakingBase::Initialized(int code, bool target, std::int64_t count) {
  const ErcItem_info& row = EtcItemDB::instance().etcItems_info.at(code);
  InventoryManager& palette = InventoryManager::instance();
  item_Icon.picture = row.image;
  background.picture = palette.background_Images.at(Code(row.grade));
  t_ItemName.text = row.name;
  t_ItemName.tint = palette.grade_Colors.at(Code(row.grade));
  t_ItemCount.SetActive(!target);
  t_ItemCount.text = std::to_string(count);
}

}  // namespace game
