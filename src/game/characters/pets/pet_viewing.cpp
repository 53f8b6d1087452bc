// Opening the pet window, and what its management page shows.

#include <algorithm>

#include "game/characters/pets/egg_manager.h"
#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_stage.h"
#include "game/characters/pets/pet_synthetic_manager.h"
#include "game/characters/pets/pet_window.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/whole_screen.h"
#include "game/tables/items/etc_item_db.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr const char* arrows[] = {"icon/ui-up/gold", "icon/ui-down/gold"};

bool InPetTutorial() { return QuestManager::instance().currentMainQuest == QuestManager::kPetQuest; }

}  // namespace

bool PetManager::IsOpen() const { return petPanel.active(); }

void PetManager::Open() {
  CloseMainMenu();
  // Checked before the panel is shown, so opening an open window again adds no second entry to the
  // back stack.
  if (!IsOpen()) BackStack::PushBackStack(this, &PetManager::Close);
  ShowField(false);
  // The stage opens before the tab is picked, because EnterPage then switches the stage's views to
  // suit that tab.
  window->stage.Open();
  SelectTab(kManagementTab);
  petPanel.Show();
  window->material.alpha = 0;
  To(window->material.alpha, 1, kFadeSeconds).RealTime();
}

void PetManager::Close() {
  ShowField(true);
  petPanel.Hide();
  window->stage.Close();
  PetSyntheticManager::instance().SyntheticOff();
  BackStack::NormalPopBackStack(this, &PetManager::Close);
  if (InPetTutorial()) {
    petExitTutorial.Hide();
    QuestManager::instance().questTutorial.Show();
  }
}

void PetManager::SelectTab(int tab) { tap.TapSelect(tap[tab]); }

void PetManager::Refresh() {
  const ErcItem_info& scrolls = EtcItemDB::instance().Row(EtcItems::소환수의서);
  window->scrollIcon.picture = scrolls.image;
  window->t_ScrollCount.text = GameSystem::Comma_Set(static_cast<double>(scrolls.count));
  // The shop redraws the window through this, and sells incubators too.
  EggManager::instance().HachingMachineCountRefresh();

  const bool any = petCount > 0;
  window->noPetMark.SetActive(!any);
  window->petDetails.SetActive(any);
  window->resetButton.SetActive(any);
  // Leaving here keeps the code below from looking up a viewed pet when none is owned; the details
  // were hidden above.
  if (!any) return;
  const Pet& pet = *petList.at(currentViewCode)->pet_Info;
  window->viewed.Draw(Code(pet.grade), pet.image, pet.name);
  window->viewed.t_Count.text = HeldText(pet.count);
  window->lines.Draw(pet);
}

void PetManager::ViewChange(int code) {
  // A run that went on would overwrite the lines of the other kind.
  if (autoBreak && code != currentViewCode) AutoCancel();
  // Hiding comes before showing, so that picking the kind already in view leaves its frame on.
  petList.at(currentViewCode)->selectFrame.Hide();
  petList.at(code)->selectFrame.Show();
  currentViewCode = code;
  window->stage.ViewPet(code);
}

void PetManager::SpawnButtonRefresh(const PetSlot& slot) {
  window->spawnButton.SetActive(!slot.spawning);
  window->spawnCancelButton.SetActive(slot.spawning);
}

// Works from the given code alone and leaves currentViewCode as it is, so the management page
// behind the pop-up keeps its pet.
void PetManager::OpenDetails(int petCode) {
  const Pet& pet = *petList.at(petCode)->pet_Info;
  window->detailCard.Draw(Code(pet.grade), pet.image, pet.name);
  // A detail pop-up has the backgrounds of the items' details.
  window->detailCard.background.picture = InventoryManager::instance().background_Images.at(Code(pet.grade));
  window->detailCard.t_Count.text = GameSystem::Comma_Set(pet.count);
  window->detailLines.Draw(pet);
  window->detailPopup.Open();
  BackStack::PushBackStack(this, &PetManager::CloseDetails);
}

void PetManager::CloseDetails() {
  window->detailPopup.Close();
  BackStack::NormalPopBackStack(this, &PetManager::CloseDetails);
}

// With highToLow false, a press sorts from the lowest grade up, shows the up arrow and sets the
// flag; the next press sorts from the highest down and clears it.
void PetManager::Alignment() {
  // The flag names the order of the next press.
  const bool lowestFirst = !highToLow;
  highToLow = lowestFirst;
  window->arrow.picture = arrows[lowestFirst ? 0 : 1];

  // Sorts a copy, since petList is indexed by pet code elsewhere and must keep its order.
  std::vector<PetSlot*> sorted = petList;
  // Negating the grade instead of reversing the list keeps pets of equal grade in petList order in
  // both directions.
  std::ranges::stable_sort(sorted, {}, [lowestFirst](const PetSlot* slot) {
    const int grade = Code(slot->pet_Info->grade);
    return lowestFirst ? grade : -grade;
  });
  ui::List<PetSlot>& list = window->pet_Bag;
  // Sending the slots to the end one by one leaves them in sorted order: A B C with the order C A
  // B becomes A B C, then B C A, then C A B. The index is looked up anew because each move shifts
  // the others.
  for (const PetSlot* slot : sorted) list.Move(list.IndexOf(*slot), list.size() - 1);
}

// Takes the first active slot in the bag's present order, so the last sort decides which pet is
// picked. With no active slot, Refresh still draws the empty page.
void PetManager::AutoSelect() {
  for (PetSlot& slot : window->pet_Bag) {
    if (slot.active()) return slot.Selected();
  }
  Refresh();
}

// Moves the tutorial on from the tab to the summon button. The check for a visible pointer keeps
// later visits to the page from starting this step again.
void PetManager::OnManagement() {
  if (!InPetTutorial() || !managementTutorial.active()) return;
  managementTutorial.Hide();
  spawnTutorial.Show();
}

}  // namespace game
