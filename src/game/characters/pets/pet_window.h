#pragma once

#include "game/characters/pets/pet_lines.h"
#include "game/characters/pets/pet_slot.h"
#include "game/inventory/currency_label.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/widgets/tap_menu.h"
#include "platform/ui/picture_dropdown.h"

namespace game {

class PetManager;
class PetStage;

// The frame of the pet window, its management page and its two pop-ups. `PetManager` runs them; the managers
// of the eggs, the synthesis and the book fill the other pages.
class PetWindow {
 public:
  struct Option : ui::Toggle {
    using Toggle::Toggle;
    ui::Text label{*this, "label"};
  };
  // Options of which exactly one is on.
  class Choice : public ui::List<Option> {
   public:
    Choice(ui::Widget& parent, std::string name, std::initializer_list<std::string_view> slugs);
    int chosen() const { return std::max(group_.selected(), 0); }

   private:
    ui::ToggleGroup group_;
  };

  explicit PetWindow(PetManager& manager);

 private:
  void EnterPage(int tab);

  PetManager& pets;

 public:
  MenuEntry entry;
  ui::Panel petPanel;
  // All that fades in.
  ui::Panel material{petPanel, "popup"};
  ui::Button closeButton{petPanel, "close"};
  ui::Panel petExitTutorial{closeButton, "pointer", ui::kHidden};
  CurrencyLabel gold{petPanel, "gold", Goods::Gold};
  ui::Viewport viewport{petPanel, "viewport"};
  PetStage& stage;

  ui::Panel pages{petPanel, "pages"};
  ui::Panel managementPage{pages, "management", "pets/Management.qml", ui::kHidden};
  ui::Panel syntheticPage{pages, "synthesis", "pets/Synthesis.qml", ui::kHidden};
  ui::Panel eggPage{pages, "eggs", "pets/Eggs.qml", ui::kHidden};
  ui::Panel bookPage{pages, "book", "pets/Book.qml", ui::kHidden};
  ui::Panel hatchingTutorial{eggPage, "hatchingTutorial", ui::kHidden};

  TapMenuGroup tap{petPanel, "tabs"};
  TapMenu managementTab{tap, "management", &managementPage};
  TapMenu syntheticTab{tap, "synthesis", &syntheticPage};
  TapMenu eggTab{tap, "eggs", &eggPage};
  TapMenu bookTab{tap, "book", &bookPage};
  ui::Panel managementTutorial{managementTab, "pointer", ui::kHidden};

  // ---- The list of owned pets, which the management and the synthesis share

  ui::Panel listPanel{pages, "list", "pets/PetList.qml", ui::kHidden};
  ui::List<PetSlot> pet_Bag{listPanel, "slots"};
  ui::Button sortButton{listPanel, "sort"};
  ui::Image arrow{sortButton, "image"};
  ui::Button haveInfoButton{listPanel, "bonus"};

  // ---- The management page

  ui::Panel noPetMark{managementPage, "noPetMark", ui::kHidden};
  ui::Panel petDetails{managementPage, "details", ui::kHidden};
  PetCard viewed{petDetails};
  PetLines lines{petDetails};
  ui::Button spawnButton{petDetails, "summon"};
  ui::Panel spawnTutorial{spawnButton, "pointer", ui::kHidden};
  ui::Button spawnCancelButton{petDetails, "dismiss"};
  ui::Button autoButton{petDetails, "auto"};
  ui::Button resetButton{managementPage, "reroll"};
  ui::Button scrolls{managementPage, "scrolls"};
  ui::Image scrollIcon{scrolls, "image"};
  ui::Text t_ScrollCount{scrolls, "value"};
  // On every page, while an automatic reroll runs.
  ui::Panel autoMark{petPanel, "autoMark", ui::kHidden};
  ui::Button autoCancelButton{autoMark, "cancel"};

  // ---- The target of an automatic reroll

  PopupController_Blur autoPopup;
  Choice autoTypeToggles{autoPopup, "type", {"Pet_BonusTitle", "Pet_SummonLines"}};
  Choice autoGradeToggles{autoPopup, "grade", {"C", "B", "A", "R", "S", "SR", "SS"}};
  Choice autoLineToggles{autoPopup, "lines", {"1", "2", "3", "4", "5", "6", "7"}};
  ui::PictureDropdown autoOptionDropdown{autoPopup, "option"};
  ui::Button autoStartButton{autoPopup, "start"};
  ui::Button autoCloseButton{autoPopup, "close"};

  // ---- The details of any kind

  PopupController_Blur detailPopup;
  ui::Panel detailHead{detailPopup, "head"};
  PetCard detailCard{detailHead};
  PetLines detailLines{detailPopup};
  ui::Button detailCloseButton{detailPopup, "close"};
};

}  // namespace game
