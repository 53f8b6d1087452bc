#pragma once

#include "game/inventory/item.h"
#include "game/inventory/item_tile.h"
#include "platform/ui/list.h"

namespace game {

// A place where another character wears a piece. A tap shows the piece's details.
class OtherItemSlot : public ItemTile {
 public:
  OtherItemSlot(ui::Widget& parent, std::string name, std::string emptyPicture);

  // Empties it.
  void Initialized();
  void Wear(ItemRecord record);
  void DetailOpen();

  // Its `equip_status` says whether there is one.
  Item item;
  ui::Image slotIcon{*this, "slot_Icon"};
};

// The twelve slots of another character, by `ItemPart`.
class OtherEquipment : public ui::List<OtherItemSlot> {
 public:
  OtherEquipment(ui::Widget& parent, std::string name);

  // Shows the pieces of a list of records, and returns them in its order.
  std::vector<Item*> Wear(std::string_view records);
};

}  // namespace game
