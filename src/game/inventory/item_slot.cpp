/*
 * Fills the slot from the item's table row, and on a tap opens the details overlay with a display
 * copy made from the stored code.
 */
#include "game/inventory/item_slot.h"

#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/tables/items/item_db.h"

namespace game {

ItemSlot::ItemSlot(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { DetailOpen(); }) {}

void ItemSlot::Set(int code, int count) {
  // An unknown code throws here, before the slot has changed.
  const Item_info& row = ItemDB::instance().items_info.at(code);
  item_code = code;
  background.picture = InventoryManager::instance().background_Images.at(Code(row.grade));
  icon.picture = row.image;
  t_Count.text = std::to_string(count);
}

void ItemSlot::DetailOpen() { ItemDetails::instance().Overlay_Open_Detail(Item::DisplayCopy(item_code)); }

}  // namespace game
