#pragma once

#include <string>
#include <vector>

#include "platform/engine/handle.h"

namespace game {

class MakingItem;
class SheetRow;

// One material of a recipe.
struct Making_Material {
  // In a rune's recipe, the material as the sheet writes it; otherwise empty.
  std::string itemName;
  // A misc-item code, or a rune code when `rune` is set.
  int itemType = 0;
  int itemCount = 0;
  bool rune = false;
};

// What the rows of equipment, misc items and runes have in common.
struct Craftable {
  std::string name;
  std::string localizeKey;
  std::string image;
  // Equals the row's index.
  int code = 0;
  // Empty for what cannot be crafted.
  std::vector<Making_Material> making_Recipe;
  // Gold for each craft.
  int making_Cost = 0;
  // The row's entry in the crafting window, which sets this.
  engine::Handle<MakingItem> making_Link;
};

// Fills `name`, `localizeKey` and `image`.
void ReadNameAndImage(Craftable& record, const SheetRow& row, std::string_view imageDirectory);
// Fills `code` from "아이템 코드". Records are found by their code as a place in the table, so a lost or
// doubled row, which would shift every later one onto another code, fails here.
void ReadCode(Craftable& record, const SheetRow& row);
// The misc items of the column "제작".
std::vector<Making_Material> ReadRecipe(const SheetRow& row);

}  // namespace game
