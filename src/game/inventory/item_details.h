#pragma once

#include <memory>
#include <string>

#include "platform/engine/object.h"

namespace ui {
class Text;
}

namespace game {

class Item;
class ItemDetailUI;

// The details of a piece of equipment. The main pop-up shows one of the bag's pieces beside the one worn in
// its place, and leaves the list free for the next tap. The overlay shows any piece over any window.
class ItemDetails : public engine::Manager<ItemDetails> {
 public:
  // Which card's padlock.
  static constexpr int kMainCard = 0, kComparisonCard = 1;

  ItemDetails();
  ~ItemDetails() override;

  void Open_Detail(Item& piece);
  // Both closes are harmless when their pop-up is not open.
  void Close_Detail();
  // It keeps nothing of the piece, so a temporary will do.
  void Overlay_Open_Detail(const Item& piece);
  void Overay_Close_Detail();
  void Collect_Item_Detail(const Item& piece);
  bool IsOpen() const;

  // Fills one card.
  void Refresh(ItemDetailUI& ui, const Item& piece);
  void LockButton(int type);
  void LockRefresh(int type);

  // "+5 Name : Property", in the grade's colour.
  static void ItemNameSet(const Item& piece, ui::Text& text);
  // "5Name : Property", plain.
  static std::string GetItemName(const Item& piece);

  // The piece of the main card, on which the blacksmith's and the bag's buttons work; and the worn one.
  engine::Handle<Item> item, equip_Item;

 private:
  struct Popups;
  std::unique_ptr<Popups> popups_;

 public:
  // The main card and the worn piece's beside it, and the overlay's card (details/item_detail_ui.h).
  ItemDetailUI &item_UI, &equip_Item_UI, &overay_Item_UI;
  // The collection book makes its own card, and names it here.
  engine::Handle<ItemDetailUI> collect_Item_UI;
};

}  // namespace game
