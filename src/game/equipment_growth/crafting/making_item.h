#pragma once

#include <cstdint>
#include <string>

#include "game/equipment_growth/crafting/crafting_rules.h"
#include "game/inventory/etc_item_slot.h"
#include "platform/ui/controls.h"

namespace game {

// One craftable row in the window's lists, or a short-lived copy in the recipe viewer.
class MakingItem : public ui::Button {
 public:
  MakingItem(ui::Widget& parent, std::string name);

  void Select();
  // Draws the row, with its standard amount as the count.
  void Refresh();
  // Draws the row for the viewer: the target without a count, a material with its per-craft count.
  void ViewRefresh(bool target, std::int64_t perCraft);
  void possibleCheck();
  void DetailOpen() const;

  EntryKey key() const;
  Craftable& row() const { return RowOf(key()); }

  int itemCode = 0;
  std::string itemName;
  bool isEtcItem = false;
  bool isRune = false;
  int mainCategory = 0;
  int subCategory = 0;

  ui::Panel alert{*this, "alert", ui::kHidden};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  ui::Image background{*this, "background"};
  ui::Image item_Icon{*this, "image"};
  ui::Text t_ItemName{*this, "t_ItemName"};
  ui::Text t_ItemCount{*this, "count"};
};

// The place of a row in the window, by the filing rules.
struct Filing {
  int mainCategory = 0;
  int subCategory = 0;
  // The sub-page whose list holds it.
  int list = 0;
};
Filing FilingOf(EntryKey key);

// One material of the selected recipe, with the stock against what n crafts need.
class MakingMaterial : public ui::Button {
 public:
  MakingMaterial(ui::Widget& parent, std::string name);

  void Refresh(const Making_Material& shown, int crafts);
  void Selected();

  Making_Material makingMaterial;
  int runeCode = 0;
  EtcItemSlot etcitemSlot{*this, "slot"};
  ui::Text t_ItemName{*this, "t_ItemName"};
  ui::Text t_ItemCount{*this, "t_ItemCount"};
};

// One row of the auto-craft popup.
class AutoMakingBase : public ui::Panel {
 public:
  using Panel::Panel;

  void Initialized(int code, bool target, std::int64_t count);

  ui::Image background{*this, "background"};
  ui::Image item_Icon{*this, "image"};
  ui::Text t_ItemName{*this, "t_ItemName"};
  ui::Text t_ItemCount{*this, "count"};
};

}  // namespace game
