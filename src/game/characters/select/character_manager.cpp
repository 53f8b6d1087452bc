/*
 * Drives the select scene: it lists the slots, selects a character and enters the main scene. The
 * constructor builds the slots and choices, and the first frame calls CharacterExists, which loads
 * the summaries and then goes to CharacterSelect or, with no character at all, to CharacterCreate.
 * currentCharacter is the slot that selecting, deleting and starting the game share.
 */
#include "game/characters/select/character_manager.h"

#include "game/characters/select/character_stand.h"
#include "game/save/debug.h"
#include "game/scenes/scenes.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_scene_manager.h"
#include "game/shell/media/sound_players.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"
#include "platform/ui/screen.h"

namespace game {
namespace {

constexpr const char* kLastSlotKey = "lastConnectCharacter";

// Prefers the slot last played, if it still exists, then the lowest occupied one. With 2
// remembered but deleted and 1 and 3 occupied, the answer is 1. The default of -1 fails the range
// check.
std::optional<int> SlotToSelect() {
  const DataManager& data = DataManager::instance();
  const int last = storage::Load(data.familySaveFile, kLastSlotKey, -1);
  if (last >= 0 && last < kSlotCount && data.SlotExists(last)) return last;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (data.SlotExists(slot)) return slot;
  }
  return std::nullopt;
}

}  // namespace

CharacterManager::CharacterManager()
    : stand(object().AddChildWith<CharacterStand>("Stand")),
      familyManager(object().Add<FamilyManager>(canvas, characterSelect)) {
  SetSceneToast(notice);
  t_Name.markup = t_DeletePlaceholder.markup = false;
  loading.blocking = true;
  for (int slot = 0; slot < kSlotCount; ++slot) characterSlots.Add(slot);
  BuildChoices(content::Settings("character_select"));
}

void CharacterManager::OnFirstFrame() {
  MusicManager::instance().IntroPlay();
  CharacterExists();
}

// One press closes one layer, the topmost first: the name pop-up lies over the creation screen, so
// it is asked before it.
void CharacterManager::OnFrame() {
  if (!ui::TheScreen().backPressed()) return;
  if (nicknamePopup.on) {
    NicknameCancel();
  } else if (characterCreate.active()) {
    CancelCreate();
  } else if (BackStack::Count() > 0) {
    BackStack::EscapePopBackStack();
  }
}

void CharacterManager::ListSlots() {
  DataManager& data = DataManager::instance();
  data.LoadSummaries();
  for (CharacterSlot& slot : characterSlots) {
    // A reference, so the default hair colour given to saves without one also stays in the shared
    // summaries.
    DataManager::Character_Info& summary = data.characters[slot.slotNumber];
    if (!storage::KeyExists(data.SlotPath(slot.slotNumber, SlotFile::Character), "HairColor")) {
      summary.hairColor = defaultHairColor;
    }
    slot.Set(summary, class_Images.at(summary._class));
  }
  familyManager.FamilyRefresh();
}

void CharacterManager::CharacterExists() {
  // An error while loading or showing the characters is logged and ends the app instead of leaving
  // a half-filled scene.
  try {
    ListSlots();
    const std::optional<int> slot = SlotToSelect();
    slot ? CharacterSelect(*slot) : CharacterCreate();
  } catch (const std::exception& error) {
    Debug::ForceLog(std::string("캐릭터 불러오기 에러 발생\n") + error.what());
    engine::App::Current().RequestQuit();
  }
}

void CharacterManager::CharacterSelect(int slotNumber) {
  DataManager& data = DataManager::instance();
  // Leaves before anything is changed, so currentCharacter keeps its old value during creation.
  if (!data.SlotExists(slotNumber)) return CharacterCreate();
  CompleteAnimations();
  characterSelect.Show();
  characterCreate.Hide();

  // Compared before currentCharacter is overwritten. The old slot is unmarked before the new one
  // is marked, so selecting the same slot again leaves it marked.
  const bool unchanged = slotNumber == currentCharacter;
  characterSlots[currentCharacter].ShowSelected(false, unchanged);
  characterSlots[slotNumber].ShowSelected(true, unchanged);
  currentCharacter = slotNumber;
  // Must come before currentCharacter() is read from the data below.
  data.ChooseSlot(slotNumber);

  const DataManager::Character_Info& summary = data.currentCharacter();
  t_Name.text = summary.name;
  t_CombatPower.text = GameSystem::Comma_Set(static_cast<double>(summary.combatpower));
  CharacterViewSet(false, slotNumber);
}

// For a new character the slot number is not used; the look comes from the current picks.
void CharacterManager::CharacterViewSet(bool create, int slotNumber) {
  if (!create) return stand.ShowSaved(Look::Of(slotNumber));
  DrawStyleTexts();
  stand.ShowNew(ChosenLook());
}

void CharacterManager::GoToMainScene() {
  // SlotToSelect reads this key the next time the scene opens.
  storage::Save(DataManager::instance().familySaveFile, kLastSlotKey, currentCharacter);
  LoadingSceneManager::LoadingAsyncScene(kMainScene);
}

}  // namespace game
