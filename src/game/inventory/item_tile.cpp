/*
 * Draws a piece of equipment onto its tile or empties the tile. `Draw` sets each picture and text
 * it uses anew, so a tile can go from one item to another without `Clear` in between.
 */
#include "game/inventory/item_tile.h"

#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/tables/items/item_db.h"

namespace game {
namespace {

// Step 0 has no picture.
void ShowStep(ui::Image& image, const std::vector<std::string>& pictures, int step) {
  // The list starts with step 1, so step 1 reads index 0.
  image.picture = step > 0 ? pictures.at(step - 1) : "";
  image.SetActive(step > 0);
}

}  // namespace

void ItemTile::Draw(const Item& item) {
  const ItemPalette& palette = InventoryManager::instance();
  background.picture = palette.background_Images.at(Code(item.item_Info->grade));
  item_Icon.picture = item.icon();
  ShowStep(outline, palette.outlineMaterial, item.property);
  ShowStep(magicGrantIcon, palette.magicGrant_Images, item.magicGrant);
  t_Level.text = "Lv." + std::to_string(item.level + 1);
  // `Clear` hides the level, so a reused tile has to show it again.
  t_Level.Show();
  t_Reinforce.text = "+" + std::to_string(item.reinforce);
  t_Reinforce.SetActive(item.reinforce > 0);
}

void ItemTile::Clear() {
  for (ui::Image* image : {&background, &outline, &item_Icon, &magicGrantIcon}) image->picture.clear();
  for (ui::Widget* part : std::initializer_list<ui::Widget*>{&outline, &magicGrantIcon, &t_Level,
                                                             &t_Reinforce, &lock_Mark, &selectFrame, &noti}) {
    part->Hide();
  }
}

}  // namespace game
