#pragma once

#include "game/inventory/item_tile.h"
#include "game/tables/enums.h"
#include "platform/ui/list.h"

namespace game {

// One of the twelve places where a piece is worn. `InventoryManager::Equip` chooses the slot; all that
// wearing does happens here.
class EquipSlot : public ItemTile {
 public:
  static constexpr int kCount = 12;
  // Rings and force scrolls have two slots, one after the other.
  static bool ComesInPairs(ItemPart part) { return part == ItemPart::반지 || part == ItemPart::포스스크롤; }
  // A level-up piece has no slot, and stands for a necklace.
  static int FirstFor(ItemPart part) { return Code(part == ItemPart::레벨업 ? ItemPart::목걸이 : part); }

  EquipSlot(ui::Widget& parent, std::string name, ItemPart part, std::string emptyPicture);

  // First takes off what it holds.
  void Equip(Item& piece, bool setCombatPower, bool save);
  void UnEquip(bool setCombatPower, bool save);
  void Select();
  // After a change to its piece.
  void Refresh();
  void SetUI();

  const ItemPart itemPart;
  engine::Handle<Item> item;
  ui::Image slot_Icon{*this, "slot_Icon"};

 private:
  void Vacate();
};

}  // namespace game
