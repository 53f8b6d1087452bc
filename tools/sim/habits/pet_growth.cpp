/*
 * Improves the pets already owned, by rerolling the summoned one's lines and by merging spare
 * copies. Both check the managers before opening the pets window, and both judge success by what
 * was spent, books or gold, since a tap alone does not prove that the game accepted it.
 */
#include <algorithm>
#include <map>

#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_slot.h"
#include "game/characters/pets/pet_synthetic_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/tables/pets/pet_db.h"
#include "sim/habits.h"
#include "sim/uses.h"

namespace sim {
namespace {

using namespace game;

constexpr int kRerollsAVisit = 3;

// Null when no pet is out, which ends the reroll before any window opens.
const PetSlot* Summoned() {
  for (const PetSlot* slot : PetManager::instance().havePetList) {
    if (slot->spawning) return slot;
  }
  return nullptr;
}

}  // namespace

bool PetsToSynthesize() {
  std::map<PetGrade, int> spare;
  for (const PetSlot* slot : PetManager::instance().havePetList) {
    // One copy of each pet is held back, and spares add up across pets of a grade: 3 copies of one
    // and 2 of another give 2 + 1 = 3. The grade 신화 is left out.
    if (slot->pet_Info->grade != PetGrade::신화) spare[slot->pet_Info->grade] += slot->pet_Info->count - 1;
  }
  return std::ranges::any_of(spare,
                             [](const auto& grade) { return grade.second >= PetSyntheticManager::kGroup; });
}

// A few rerolls of the summoned pet's lines, with the books that it holds.
void RerollPetLines(Player& player) {
  const PetSlot* pet = Summoned();
  if (!pet || InventoryManager::instance().GetEtcItemCount(EtcItems::소환수의서) <= 0) return;
  player.OpenFromMenu("pets");
  player.Tap("pets/tabs/management");
  player.Tap(*pet);
  for (int reroll = 0; reroll < kRerollsAVisit; ++reroll) {
    const std::int64_t books = InventoryManager::instance().GetEtcItemCount(EtcItems::소환수의서);
    if (books <= 0) return;
    player.Tap("pets/pages/management/reroll");
    player.TryTap("confirm/ok");
    // An unchanged count means that the reroll did not go through, so the visit ends instead of
    // tapping on.
    if (InventoryManager::instance().GetEtcItemCount(EtcItems::소환수의서) == books) return;
    player.Used("pet options");
  }
}

// The spare copies of the lowest grade that makes a group, while the gold allows.
void SynthesizePets(Player& player) {
  if (!PetsToSynthesize()) return;
  player.OpenFromMenu("pets");
  player.Tap("pets/tabs/synthesis");
  player.Tap("pets/pages/synthesis/all");
  const std::int64_t gold = GoodsManager::instance().GetGoods(Goods::Gold);
  player.Tap("pets/pages/synthesis/start");
  player.AnswerPrompts();
  if (GoodsManager::instance().GetGoods(Goods::Gold) < gold) player.Used("pet synthesis");
}

}  // namespace sim
