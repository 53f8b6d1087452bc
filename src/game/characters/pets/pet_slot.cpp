/*
 * Draws pet tiles and decides what a tap on one does. The same tile class serves the list and the
 * pet book: a list tile passes its refresh on to the book tile of the same pet, and a tap goes to
 * the book, the synthesis or the pet window, depending on the tile and on whether synthesis is on.
 */
#include "game/characters/pets/pet_slot.h"

#include "game/characters/pets/pet_book_manager.h"
#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_synthetic_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/shell/localization/localize.h"

namespace game {
namespace {

constexpr engine::Color kUnowned{0.5f, 0.5f, 0.5f, 1};

}  // namespace

std::string HeldText(int count) { return Localize("Item_183") + std::to_string(count); }

// Leaves `t_Count` alone; the caller fills it.
void PetCard::Draw(int grade, const std::string& picture, std::string title) {
  background.picture = PetManager::instance().background_Images.at(grade);
  image.picture = picture;
  t_Name.text = std::move(title);
  t_Grade.text = Localize(NameOf(PetGrade{grade}));
  t_Grade.tint = InventoryManager::instance().grade_Colors.at(grade);
}

PetSlot::PetSlot(ui::Widget& parent, std::string name, bool book)
    : Button(parent, std::move(name), [this] { Selected(); }), book(book) {}

void PetSlot::Set(Pet& pet) {
  pet_Info = &pet;
  Refresh();
}

void PetSlot::Refresh() {
  card.Draw(Code(pet_Info->grade), pet_Info->image, pet_Info->name);
  card.t_Count.text = HeldText(pet_Info->count);
  equipMark.SetActive(spawning);
  if (book) {
    card.background.tint = card.image.tint = card.t_Name.tint = card.t_Count.tint =
        pet_Info->count > 0 ? engine::kWhite : kUnowned;
  } else if (const auto& pages = PetBookManager::instance().petList; pet_Info->id < std::ssize(pages)) {
    pages[pet_Info->id]->Refresh();
  }
}

void PetSlot::Selected() {
  if (book) return PetBookManager::instance().Select(*this);
  // While synthesis is on, a tap offers the pet as material instead of viewing it.
  if (PetSyntheticManager& synthesis = PetSyntheticManager::instance(); synthesis.on)
    return synthesis.AddPet(*this);
  PetManager& pets = PetManager::instance();
  pets.ViewChange(pet_Info->id);
  pets.Refresh();
  pets.SpawnButtonRefresh(*this);
}

}  // namespace game
