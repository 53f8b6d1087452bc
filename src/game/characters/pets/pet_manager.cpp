/*
 * Keeps the ownership of pets and the one that follows the player. Counts and option lines are
 * changed in the rows of `PetDB`, and each change of a count is saved and redrawn together through
 * `SetCount`. Gains from eggs, lists and single codes all pass through `AddCopies`, which notices
 * a new kind; summoning goes through `currentViewCode`, so the kind to summon must be the viewed
 * one first. Option totals are recomputed afterwards by `AbilityManager`.
 */
#include "game/characters/pets/pet_manager.h"

#include <numeric>

#include "game/characters/pets/pet_controller.h"
#include "game/characters/pets/pet_stage.h"
#include "game/characters/pets/pet_window.h"
#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/character_info_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/inventory/tally.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/world/map_db.h"
#include "platform/content/content.h"
#include "platform/engine/random.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr const char* kSummonedKey = "CurrentPet";
constexpr int kNoPet = -1;
constexpr float kFollowerScale = 1.1f;

const std::string& PetFile() { return DataManager::instance().petSaveFile; }

// The tile reads the count from the row, so the row is written before the refresh.
void SetCount(PetSlot& slot, int count) {
  slot.pet_Info->count = count;
  storage::Save(PetFile(), slot.pet_Info->countSaveKey, count);
  slot.Refresh();
}

}  // namespace

// The window is built first, because the references after it point into it.
PetManager::PetManager()
    : window(std::make_unique<PetWindow>(*this)),
      petPanel(window->petPanel),
      tap(window->tap),
      hatchingTutorial(window->hatchingTutorial),
      managementTutorial(window->managementTutorial),
      spawnTutorial(window->spawnTutorial),
      petExitTutorial(window->petExitTutorial),
      haveInfoManager(object().Add<CharacterInfoManager>("petBonus", "Pet_BonusTitle")) {
  const json::Value settings = content::Settings("pets");
  background_Images = settings["background_Images"].AsTexts();
  followerSpeed_ = settings["follower"]["moveSpeed"].AsFloat();
  followerTurnSpeed_ = settings["follower"]["rotspeed"].AsFloat();
  option_Probability = optionTotal = settings["option_Probability"].AsInts();
  // Sums from the highest grade down: weights 60, 30 and 10 give totals 100, 40 and 10.
  // `RollOptionGrade` can then take the total for its lowest grade directly.
  std::partial_sum(option_Probability.rbegin(), option_Probability.rend(), optionTotal.rbegin());
}

// Defined here because destroying the `unique_ptr` needs the full type of `PetWindow`, which the
// header only declares.
PetManager::~PetManager() = default;

void PetManager::OnCreated() {
  // The list shows the highest code first.
  std::vector<Pet>& pets = PetDB::instance().pets;
  petList.resize(pets.size());
  for (int code = static_cast<int>(pets.size()) - 1; code >= 0; --code) {
    PetSlot& slot = window->pet_Bag.Add(false);
    slot.pet_Info = &pets[code];
    slot.SetActive(pets[code].count > 0);
    petList[code] = &slot;
  }
  // `petList` is complete by now and is walked by rising code, so the kinds owned at the start
  // stand in code order; later ones are appended.
  for (PetSlot* slot : petList) {
    if (!slot->active()) continue;
    slot->Refresh();
    havePetList.push_back(slot);
    ++petCount;
  }
}

void PetManager::OnFirstFrame() {
  const int summoned = storage::Load(PetFile(), kSummonedKey, kNoPet);
  // Covers both the saved mark for no pet and a code beyond the present table.
  if (summoned < 0 || summoned >= std::ssize(petList)) return;
  currentViewCode = summoned;
  PetSpawn(true);
}

// A kind counts as new while it has no copies: its first lines are rolled and it joins the owned
// list. That is why removals must leave a copy, or the kind would be listed twice and lose its
// lines on its return. Going from 0 by 3 gives 3, from 2 by 3 gives 5.
bool PetManager::AddCopies(PetSlot& slot, int count) {
  Pet& pet = *slot.pet_Info;
  const bool isNew = pet.count <= 0;
  if (isNew) {
    ++petCount;
    havePetList.push_back(&slot);
    slot.Show();
    RollLines(pet, PetRoll::First);
  }
  SetCount(slot, isNew ? count : pet.count + count);
  return isNew;
}

// The draws are gathered before they are added, so the totals are recomputed once for the whole
// batch and the reveal gets the same list.
void PetManager::PetAddRandom(int eggCode, int count) {
  const std::vector<Pet*>& kinds = MapDB::instance().mapThemes.at(eggCode).petList;
  std::vector<Materials> hatched;
  for (int egg = 0; egg < count; ++egg) {
    Tally(hatched, kinds.at(engine::RandomInt(0, static_cast<int>(kinds.size())))->id);
  }
  for (const Materials& entry : hatched) AddCopies(*petList.at(entry.code), static_cast<int>(entry.count));
  AbilityManager::instance().SetAll();
  BoxItemManager::instance().AddPetView(eggCode, hatched);
}

void PetManager::PetAddWithList(const std::vector<Materials>& pets) {
  for (const Materials& entry : pets) {
    PetSlot& slot = *petList.at(entry.code);
    // More copies of an owned kind change no option lines, so the totals need no update.
    if (!AddCopies(slot, static_cast<int>(entry.count))) continue;
    AbilityManager::instance().SetAll();
    if (window->noPetMark.visible()) SelectTab(kManagementTab);
  }
}

void PetManager::PetRemove(int petCode, int count) {
  PetSlot& slot = *petList.at(petCode);
  SetCount(slot, slot.pet_Info->count - count);
}

// The follower's own code finds the tile, since the player may be viewing another kind by now.
void PetManager::DismissFollower() {
  engine::Handle<PetController>& follower = PlayerController::instance().pet;
  if (!follower) return;
  PetSlot& slot = *petList.at(follower->code);
  slot.spawning = false;
  slot.Refresh();
  follower->object().Destroy();
  follower = nullptr;
}

void PetManager::PetSpawn(bool init) {
  if (QuestManager::instance().currentMainQuest == QuestManager::kPetQuest) {
    spawnTutorial.Hide();
    petExitTutorial.Show();
  }
  PetSlot& slot = *petList.at(currentViewCode);
  if (slot.pet_Info->count <= 0) return Toast("Pet_8");
  if (slot.spawning) return Toast("Pet_7");

  // The old follower goes first, so that at most one tile is marked as spawning.
  DismissFollower();
  PlayerController& player = PlayerController::instance();
  object().Instantiate("Pet", [&](engine::Object& body) {
    body.SetPosition(player.object().position() + PetController::kBeside);
    body.SetRotation(player.object().rotation());
    // Scaled before the controller is added, which records this size and returns to it in
    // `PlaceAt`.
    body.localScale *= kFollowerScale;
    player.pet = body.Add<PetController>(currentViewCode, false);
    player.pet->moveSpeed = followerSpeed_;
    player.pet->rotspeed = followerTurnSpeed_;
  });
  slot.spawning = true;
  slot.Refresh();
  SpawnButtonRefresh(slot);
  // A restored pet is already in the save file and was not summoned by the player, so the message,
  // effect, sound and save are left out.
  if (init) return;

  Toast("Pet_6", slot.pet_Info->name);
  window->stage.Celebrate("pet_summon");
  SoundManager::instance().Play("success");
  storage::Save(PetFile(), kSummonedKey, slot.pet_Info->id);
  AbilityManager::instance().SetAll();
}

// Acts only if the viewed kind is the summoned one. The tile's `spawning` is cleared by the
// dismissal, so the button is refreshed after it. Saving `kNoPet` keeps the pet from returning at
// the next start.
void PetManager::SpawnCancel() {
  const PetSlot& slot = *petList.at(currentViewCode);
  if (slot.pet_Info->count <= 0 || !slot.spawning) return;
  DismissFollower();
  SpawnButtonRefresh(slot);
  Toast("Pet_9", slot.pet_Info->name);
  storage::Save(PetFile(), kSummonedKey, kNoPet);
  AbilityManager::instance().SetAll();
}

}  // namespace game
