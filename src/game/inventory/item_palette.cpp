/*
 * Fills the shared pictures, colours and sounds from the "inventory" settings when it is
 * constructed. As a base of InventoryManager it is complete before that constructor's body runs.
 */
#include "game/inventory/item_palette.h"

#include "game/characters/totals/ability_text.h"
#include "platform/content/content.h"

namespace game {
namespace {

std::vector<engine::Color> ReadColors(const json::Value& list) {
  std::vector<engine::Color> colors;
  for (const json::Value& color : list.items()) colors.push_back(engine::Color::Parse(color.AsText()));
  return colors;
}

}  // namespace

ItemPalette::ItemPalette() {
  const json::Value settings = content::Settings("inventory");
  background_Images = settings["background_Images"].AsTexts();
  grade_Images = settings["grade_Images"].AsTexts();
  grade_Colors = ReadColors(settings["grade_Colors"]);
  potencial_Colors = ReadColors(settings["potencial_Colors"]);
  // Starts at 1, so that kind 1 lands at index 0 and kind 3 at index 2; kind 0 has no icon here,
  // and readers subtract 1.
  for (int kind = 1; kind < kMemberCount<Item_Ability_Type>; ++kind) {
    status_Images.push_back(AbilityIcon(Item_Ability_Type{kind}));
  }
  magicGrant_Images = settings["magicGrant_Images"].AsTexts();
  outlineMaterial = settings["outlineMaterial"].AsTexts();
  lockSound = settings["lockSound"].AsText();
  unlockSound = settings["unlockSound"].AsText();
}

}  // namespace game
