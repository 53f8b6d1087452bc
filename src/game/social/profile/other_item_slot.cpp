/*
 * Shows the equipment of another character in a row of slots built from the inventory settings.
 * OtherEquipment::Wear empties the slots, then gives each record to the slot of its part, where it
 * becomes a display item. The item's equip_status doubles as the slot's occupied mark, steering
 * both pair placement and taps.
 */
#include "game/social/profile/other_item_slot.h"

#include "game/inventory/equip_slot.h"
#include "game/inventory/item_details.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"

namespace game {

OtherItemSlot::OtherItemSlot(ui::Widget& parent, std::string name, std::string emptyPicture)
    : ItemTile(parent, std::move(name), [this] { DetailOpen(); }) {
  slotIcon.picture = std::move(emptyPicture);
  Initialized();
}

void OtherItemSlot::Initialized() {
  item.equip_status = false;
  Clear();
  slotIcon.Show();
}

void OtherItemSlot::Wear(ItemRecord record) {
  item = Item::DisplayCopy(std::move(record));
  item.equip_status = true;
  Draw(item);
  slotIcon.Hide();
}

void OtherItemSlot::DetailOpen() {
  if (item.equip_status) ItemDetails::instance().Overlay_Open_Detail(item);
}

OtherEquipment::OtherEquipment(ui::Widget& parent, std::string name) : List(parent, std::move(name)) {
  const json::Value settings = content::Settings("inventory");
  // The slots are addressed by EquipSlot index, so the order in the settings must match it.
  for (const json::Value& slot : settings["equipSlots"].items()) Add(slot["slot_Icon"].AsText());
}

std::vector<Item*> OtherEquipment::Wear(std::string_view records) {
  // Emptying comes first: a piece left from the previous character would push the first of a pair
  // into the second slot.
  for (OtherItemSlot& slot : *this) slot.Initialized();
  std::vector<Item*> pieces;
  for (ItemRecord& record : ReadItemRecords(records)) {
    const ItemPart part = ItemDB::instance().items_info.at(record.itemCode).part;
    // The index is used unchecked, so the records must already fit the slots, as those in
    // OtherCharacter::s_items from ReadCharacterRow do.
    int index = EquipSlot::FirstFor(part);
    if (EquipSlot::ComesInPairs(part) && (*this)[index].item.equip_status) ++index;
    (*this)[index].Wear(std::move(record));
    // The pointer leads into the slot itself; the next Wear changes the item behind it.
    pieces.push_back(&(*this)[index].item);
  }
  return pieces;
}

}  // namespace game
