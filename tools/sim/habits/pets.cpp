/*
 * Hatches an egg when both an egg and an incubator are held, and keeps a pet of the highest owned
 * grade summoned.
 */
#include <algorithm>

#include "game/characters/pets/egg_manager.h"
#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_slot.h"
#include "game/inventory/inventory_manager.h"
#include "game/tables/pets/pet_db.h"
#include "sim/habits.h"

namespace sim {

using namespace game;

void HatchEggs(Player& player) {
  if (EggManager::instance().eggCount == 0 ||
      InventoryManager::instance().GetEtcItemCount(EtcItems::부화기) == 0)
    return;
  player.OpenFromMenu("pets");
  player.Tap("pets/tabs/eggs");
  player.Tap("pets/pages/eggs/details/hatch");
}

void SummonBestPet(Player& player) {
  const std::vector<PetSlot*>& pets = PetManager::instance().havePetList;
  if (pets.empty()) return;
  // Grade decides first, and true ranks above false, so among equals of the top grade the pet
  // already out wins and is not swapped for another.
  const PetSlot* best = std::ranges::max(
      pets, {}, [](const PetSlot* slot) { return std::pair(slot->pet_Info->grade, slot->spawning); });
  if (best->spawning) return;
  player.OpenFromMenu("pets");
  player.Tap("pets/tabs/management");
  player.Tap(*best);
  player.Tap("pets/pages/management/details/summon");
}

}  // namespace sim
