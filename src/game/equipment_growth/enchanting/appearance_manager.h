#pragma once

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "platform/engine/object.h"

namespace game {

struct Item_info;

// Whether a piece of that row can take another look: weapons can, armour, accessories and sub-weapons cannot.
bool ChangesLook(const Item_info& row);

// The blacksmith's appearance tab: a scroll gives a weapon the look of another series, never the one it has.
class AppearanceManager : public engine::Manager<AppearanceManager> {
 public:
  AppearanceManager();

  void Refresh();
  // One change on the worked piece.
  void AppearanceChange();

  ui::Panel& page;
  SmithPieceHeader header{page, "Appearance_0"};
  SmithCostLine cost{page};
  ui::Panel beAppearance{page, "beAppearance", ui::kHidden};
  ui::Text t_Appearance{beAppearance, "t_Appearance"};
  ui::Panel notAppearance{page, "notAppearance"};
  ui::Panel cantAppearance{page, "cantAppearance", ui::kHidden};
  ui::Button changeButton{page, "change", [this] { AppearanceChange(); }};
};

}  // namespace game
