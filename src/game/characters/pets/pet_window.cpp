/*
 * Wires the pet window's buttons to PetManager and decides what shows on each tab. The constructor
 * gives every tab a function that calls EnterPage, which first ends any synthesis, then sets the
 * shared list and the stage's views, and last hands over to the manager that fills the page. The
 * window itself keeps no pet data; it asks PetManager for the count.
 */
#include "game/characters/pets/pet_window.h"

#include "game/characters/pets/egg_manager.h"
#include "game/characters/pets/pet_book_manager.h"
#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_stage.h"
#include "game/characters/pets/pet_synthetic_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/shell/hub.h"

namespace game {

// Builds one toggle per slug and joins it to the group. The first is then switched on silently, so
// the list of slugs must not be empty.
PetWindow::Choice::Choice(ui::Widget& parent, std::string name, std::initializer_list<std::string_view> slugs)
    : List(parent, std::move(name)) {
  for (std::string_view slug : slugs) {
    Option& option = Add();
    option.label.text = Localize(slug);
    group_.Add(option);
  }
  (*this)[0].SetSilently(true);
}

PetWindow::PetWindow(PetManager& manager)
    : pets(manager),
      entry("pets", [this] { pets.Open(); }),
      petPanel(Windows(), "pets", "pets/Pets.qml", ui::kHidden),
      stage(manager.object().AddChildWith<PetStage>("PetStage", viewport)),
      autoPopup(Windows(), "petAuto", "pets/AutoReroll.qml"),
      detailPopup(Overlays(), "petDetails", "pets/PetDetails.qml") {
  petPanel.blocking = true;
  // The tab number is captured by value, since the loop variable is gone by the time a tab is
  // pressed.
  for (int tab = 0; tab < std::ssize(tap.tapMenus); ++tab)
    tap[tab].function = [this, tab] { EnterPage(tab); };

  closeButton.onClick = [this] { pets.Close(); };
  sortButton.onClick = [this] { pets.Alignment(); };
  haveInfoButton.onClick = [this] { pets.HaveInfoOpen(); };
  spawnButton.onClick = [this] { pets.PetSpawn(false); };
  spawnCancelButton.onClick = [this] { pets.SpawnCancel(); };
  resetButton.onClick = [this] { pets.OptionReset(); };
  scrolls.onClick = [] { GoodsManager::instance().HyperLink(EtcItems::소환수의서); };
  autoButton.onClick = [this] { pets.AutoOpen(); };
  autoCancelButton.onClick = [this] { pets.AutoCancel(); };
  autoStartButton.onClick = [this] { pets.AutoStart(); };
  autoCloseButton.onClick = [this] { pets.AutoClose(); };
  detailCloseButton.onClick = [this] { pets.CloseDetails(); };
}

// SyntheticOff runs on every entry, even into the synthesis tab, which therefore starts afresh
// through SyntheticOn below.
void PetWindow::EnterPage(int tab) {
  PetSyntheticManager::instance().SyntheticOff();
  listPanel.SetActive(tab == PetManager::kManagementTab || tab == PetManager::kSyntheticTab);
  // The book shows the pet view even when no pet is owned; the management page needs at least one.
  stage.petView.SetActive(tab == PetManager::kBookTab ||
                          (tab == PetManager::kManagementTab && pets.petCount > 0));
  stage.eggView.SetActive(tab == PetManager::kEggTab);
  stage.circle.SetActive(tab == PetManager::kSyntheticTab);

  switch (tab) {
    case PetManager::kManagementTab:
      pets.AutoSelect();
      pets.OnManagement();
      break;
    case PetManager::kSyntheticTab:
      PetSyntheticManager::instance().SyntheticOn();
      break;
    case PetManager::kEggTab:
      EggManager::instance().FirstEggSelect();
      break;
    case PetManager::kBookTab:
      PetBookManager::instance().Open();
      break;
  }
}

}  // namespace game
