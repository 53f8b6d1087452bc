#pragma once

#include "game/characters/pets/pet_slot.h"
#include "game/shell/widgets/popup.h"
#include "platform/ui/list.h"

namespace game {

struct mapTheme;

// The tile of one theme's eggs.
class EggSlot : public ui::Button {
 public:
  EggSlot(ui::Widget& parent, std::string name) : Button(parent, std::move(name), [this] { Selected(); }) {}

  void Set(const mapTheme& theme);
  // It is shown only while there are eggs.
  void Refresh();
  void Selected();

  int mapThemeCode = 0;
  PetCard card{*this};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
};

// The widgets of the egg page and of an egg's details, which `EggManager` runs.
struct EggPage {
  ui::Widget& page;
  ui::Widget& overlays;

  ui::List<EggSlot> egg_Bag{page, "slots"};
  ui::Panel noEggMark{page, "noEggMark", ui::kHidden};
  ui::Button incubators{page, "incubators"};
  ui::Image incubatorIcon{incubators, "image"};
  ui::Text t_HachingMachineCount{incubators, "value"};

  ui::Panel eggDetails{page, "details", ui::kHidden};
  PetCard viewed{eggDetails};
  ui::Text t_Descript{eggDetails, "t_Descript"};
  ui::Button hatchButton{eggDetails, "hatch"};
  ui::Button hatchAllButton{eggDetails, "hatchAll"};

  PopupController_Blur detailPopup{overlays, "eggDetails", "pets/EggDetails.qml"};
  ui::Panel detailHead{detailPopup, "head"};
  PetCard detailCard{detailHead};
  ui::Text d_Descript{detailPopup, "d_Descript"};
  ui::Button detailCloseButton{detailPopup, "close"};
};

}  // namespace game
