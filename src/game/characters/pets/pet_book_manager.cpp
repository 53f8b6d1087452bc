/*
 * Runs the pet book, with a tab and a bag of tiles for each grade. The tiles are made from the pet
 * table on the first opening and kept afterwards. Choosing a tab selects the first pet of its bag,
 * and Select then updates the frame, the shared pet view and the details.
 */
#include "game/characters/pets/pet_book_manager.h"

#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_window.h"
#include "game/shell/localization/localize.h"
#include "game/tables/world/map_db.h"

namespace game {

PetBookManager::PetBookManager() : page_(PetManager::instance().window->bookPage) {
  for (int grade = 0; grade < pet_Bags.size(); ++grade) {
    GradeTab& tab = tabs_.Add(&tap, &pet_Bags[grade], [this, grade] { FirstSelect(grade); });
    tab.label.text = Localize(NameOf(PetGrade{grade}));
  }
}

void PetBookManager::Open() {
  if (petList.empty()) {
    for (Pet& pet : PetDB::instance().pets) {
      petList.push_back(&pet_Bags[Code(pet.grade)].Add(true));
      petList.back()->Set(pet);
    }
  }
  // Comes after the filling, because a tab's action takes the first tile of its bag.
  tap.TapSelect(tap[0]);
}

// Each grade needs at least one pet, as the first tile is taken without a test.
void PetBookManager::FirstSelect(int code) { pet_Bags[code][0].Selected(); }

void PetBookManager::Select(PetSlot& slot) {
  // Hidden before the new frame is shown, so selecting the same pet again leaves it framed.
  if (currentPet) currentPet->selectFrame.Hide();
  currentPet = slot;
  slot.selectFrame.Show();

  const Pet& pet = *slot.pet_Info;
  PetManager::instance().ViewChange(pet.id);
  const mapTheme& home = MapDB::instance().mapThemes.at(pet.themeCode);
  viewed_.Draw(Code(pet.grade), pet.image, pet.name);
  viewed_.t_Count.text = HeldText(pet.count);
  t_Origin.text = Localize("Pet_1", home.name);
  eggIcon.picture = home.egg_Icon;
}

}  // namespace game
