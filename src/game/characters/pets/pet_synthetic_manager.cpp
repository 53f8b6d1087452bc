/*
 * Turns groups of spare pets of one grade into new pets, with a chance of the next grade.
 * `materials` holds the chosen copies in order, `materialCounts` the same copies by pet code, and
 * the places on the page show only one group of them; adding and removing must keep the three in
 * step. `SyntheticOn` has to run before a pet is added, since it sizes the counts. The owned tiles
 * show what is still spare until `SyntheticOff` restores them.
 */
#include "game/characters/pets/pet_synthetic_manager.h"

#include <algorithm>
#include <optional>

#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_stage.h"
#include "game/characters/pets/pet_window.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/inventory/tally.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "platform/content/content.h"
#include "platform/engine/random.h"

namespace game {
namespace {

constexpr std::int64_t kGoldPerGrade = 10000;

const std::vector<PetSlot*>& OwnedPets() { return PetManager::instance().havePetList; }

int GradeOf(const PetSlot& slot) { return Code(slot.pet_Info->grade); }

// One copy of each kind is kept back, so counts of 4, 1 and 0 give 3 spare copies. The `max` stops
// an unowned kind from counting as -1.
std::optional<int> LowestGradeWithAGroup() {
  for (int grade = 0; grade < kMemberCount<PetGrade>; ++grade) {
    std::int64_t spare = 0;
    for (const Pet* pet : PetDB::instance().g_Pets[grade].pets) spare += std::max(pet->count - 1, 0);
    if (spare >= PetSyntheticManager::kGroup) return grade;
  }
  return std::nullopt;
}

}  // namespace

MaterialPet::MaterialPet(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { Remove(); }) {}

// The copy is counted first, because the drawing below also updates the spare number on the pet's
// tile.
void MaterialPet::Set(PetSlot& pet) {
  ++PetSyntheticManager::instance().materialCounts.at(pet.pet_Info->id);
  OnlyUISet(pet);
}

// Draws without counting, for copies that are already among the materials.
void MaterialPet::OnlyUISet(PetSlot& pet) {
  currentPet = &pet;
  background.picture = PetManager::instance().background_Images.at(GradeOf(pet));
  icon.picture = pet.pet_Info->image;
  icon.Show();
  plusIcon.Hide();
  PetSyntheticManager::instance().ShowSpare(pet);
}

// Clears the place alone. The material and its count stay, which lets `AddPet` start a new group
// in the same places.
void MaterialPet::Empty() {
  currentPet = nullptr;
  background.picture = PetManager::instance().background_Images.at(0);
  icon.Hide();
  plusIcon.Show();
}

void MaterialPet::Remove() {
  if (!currentPet) return;
  PetSyntheticManager& synthesis = PetSyntheticManager::instance();
  --synthesis.materialCounts.at(currentPet->pet_Info->id);
  // Copies of one kind are interchangeable, so removing the first match is enough.
  synthesis.materials.erase(std::ranges::find(synthesis.materials, currentPet));
  synthesis.ShowSpare(*currentPet);
  Empty();
  // Comes last, because it may fill this place again with an earlier group.
  synthesis.RemoveRefresh();
}

PetSyntheticManager::PetSyntheticManager()
    : probability(content::Settings("pets")["synthesis_Probability"].AsInts()),
      page_(PetManager::instance().window->syntheticPage) {
  for (MaterialPet& place : materialPets) place.Empty();
}

// With 4 copies and 2 placed, 1 is left to add, as the last copy always stays with the player.
int PetSyntheticManager::Spare(const PetSlot& slot) const {
  return slot.pet_Info->count - materialCounts.at(slot.pet_Info->id) - 1;
}

void PetSyntheticManager::ShowSpare(PetSlot& slot) const {
  slot.card.t_Count.text = HeldText(Spare(slot));
  slot.SetActive(Spare(slot) > 0);
}

MaterialPet* PetSyntheticManager::FirstEmptyPlace() const {
  for (MaterialPet& place : materialPets) {
    if (!place.currentPet) return &place;
  }
  return nullptr;
}

// The first material speaks for all, since `AddPet` refuses other grades.
int PetSyntheticManager::Grade() const { return materials.empty() ? 0 : GradeOf(*materials.front()); }

// Two results from grade 3 cost 60000; grade 0 costs nothing.
std::int64_t PetSyntheticManager::Cost() const { return Results() * kGoldPerGrade * Grade(); }

void PetSyntheticManager::ShowCost() {
  t_ConsomeGold.text = GameSystem::Comma_Set(static_cast<double>(Cost()));
  t_SyntheticCount.text = "X" + std::to_string(Results());
  t_Chance.text = materials.empty() ? "-" : std::to_string(probability.at(Grade())) + "%";
}

// Also serves as a reset: an earlier selection is put back first, then the counts are zeroed
// before the tiles read them.
void PetSyntheticManager::SyntheticOn() {
  SyntheticOff();
  on = true;
  materialCounts.assign(PetDB::instance().pets.size(), 0);
  ShowCost();
  for (PetSlot* slot : OwnedPets()) {
    slot->selectFrame.Hide();
    ShowSpare(*slot);
  }
}

void PetSyntheticManager::SyntheticOff() {
  if (!on) return;
  on = false;
  for (PetSlot* slot : OwnedPets()) {
    slot->Show();
    slot->Refresh();
  }
  for (MaterialPet& place : materialPets) place.Empty();
  materials.clear();
}

void PetSyntheticManager::AddPet(PetSlot& slot) {
  if (!materials.empty() && GradeOf(slot) != Grade()) return;
  if (Spare(slot) <= 0) return Toast("Pet_11");
  // The first material settles the grade, so tiles of other grades are hidden until the selection
  // is empty again.
  if (materials.empty()) {
    for (PetSlot* other : OwnedPets()) {
      if (GradeOf(*other) != GradeOf(slot)) other->Hide();
    }
  }

  // The places show only the latest group.
  if (!FirstEmptyPlace()) {
    for (MaterialPet& place : materialPets) place.Empty();
  }
  materials.push_back(&slot);
  FirstEmptyPlace()->Set(slot);
  ShowCost();
}

void PetSyntheticManager::RemoveRefresh() {
  ShowCost();
  if (materials.empty()) {
    // Brings back the tiles of the other grades.
    for (PetSlot* slot : OwnedPets()) ShowSpare(*slot);
  } else if (materials.size() % kGroup == 0) {
    // The last copy of a newer group is gone, so the places are empty and the group before it is
    // shown again.
    for (int place = 0; place < kGroup; ++place) {
      materialPets[place].OnlyUISet(*materials.at(materials.size() - kGroup + place));
    }
  }
}

void PetSyntheticManager::AllSelect() {
  const std::optional<int> grade = LowestGradeWithAGroup();
  if (!grade) return Toast("Pet_12");
  for (PetSlot* slot : OwnedPets()) {
    if (GradeOf(*slot) != *grade) continue;
    // The number is taken once at the start, because each added copy lowers `Spare`.
    for (int spare = Spare(*slot); spare > 0; --spare) AddPet(*slot);
  }
  // Only whole groups stay.
  for (MaterialPet& place : materialPets) {
    // Asked again for each place. With one whole group and two copies over, the first two places
    // are removed; the second removal brings back the whole group, no place is empty any more, and
    // the rest stay.
    if (FirstEmptyPlace()) place.Remove();
  }
}

int PetSyntheticManager::DrawResult(int grade) const {
  // A probability of 30 succeeds on rolls 0 to 29. The highest grade cannot rise, which also keeps
  // `grade + 1` inside the table.
  const bool rises = engine::RandomInt(0, 100) < probability.at(grade) && grade < Code(PetGrade::신화);
  const std::vector<Pet*>& kinds = PetDB::instance().g_Pets.at(rises ? grade + 1 : grade).pets;
  return kinds.at(engine::RandomInt(0, static_cast<int>(kinds.size())))->id;
}

void PetSyntheticManager::Synthetic() {
  // Full places mean that the materials form whole groups.
  if (FirstEmptyPlace()) return Toast("Pet_13");
  GoodsManager& wallet = GoodsManager::instance();
  if (!wallet.Goods_Compare(Goods::Gold, Cost())) return Toast("FOG_18");

  wallet.Goods_Decrease(Goods::Gold, Cost(), true);
  std::vector<Materials> results;
  // Drawn while the materials are still listed, as `Grade` reads them.
  for (int result = 0; result < Results(); ++result) Tally(results, DrawResult(Grade()));
  PetManager& pets = PetManager::instance();
  pets.PetAddWithList(results);
  // Each kind keeps a copy, because `Spare` held one back when the materials were chosen.
  for (int code = 0; code < std::ssize(materialCounts); ++code) {
    if (materialCounts[code] > 0) pets.PetRemove(code, materialCounts[code]);
  }

  BoxItemManager::instance().SyntheticPetView(results);
  pets.window->stage.Celebrate("pet_summon");
  // Follows the removals, since it clears the counts they read, and leaves the page ready for
  // another selection.
  SyntheticOn();
  DataManager::instance().CurrentCharacterSave(false);
}

}  // namespace game
