/*
 * Opens, fills and closes the profile view of another account. The two lookups fetch character
 * rows and pass them to ReadCharacters, while DetailOpen takes a record that is already filled;
 * both ways put the characters into the slots and end in Open. Open clears the previous account,
 * switches the screens on first opening and hands over to CharacterSelect, which draws one
 * character with its equipment, abilities and pet. DetailClose undoes this, and the saved screen
 * states tie the two together.
 */
#include "game/social/profile/other_player_manager.h"

#include <fmt/core.h>

#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/pets/pet_controller.h"
#include "game/combat/fighters/fighter_actor.h"
#include "game/combat/player/player_view_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/item_record.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/social/hall_of_fame/hall_of_fame_manager.h"
#include "platform/backend/calls.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/engine/camera.h"
#include "platform/text/text.h"

namespace game {
namespace {

// Operators' accounts carry it in their family name; nobody may look at them.
constexpr std::string_view kOperatorMark = "GM";
// More than the six slots, so up to four unreadable rows can drop out and the slots can still be
// filled.
constexpr int kRowsPerRead = 10;
constexpr float kTurnedYaw = 70;
constexpr int kMasterRank = 4, kViceMasterRank = 3;
// Beside the character, a little nearer the camera.
const engine::Vec3 kPetPlace{1.1f, 0, -0.5f};
constexpr float kPetScale = 0.7f;

// The mark counts anywhere in the name, not only at its start.
bool IsOperator(std::string_view familyName) { return text::Contains(familyName, kOperatorMark); }

void RefuseOperator() { Toast("Profile_OperatorRefused"); }

LoadingManager& Overlay() { return LoadingManager::instance(); }

// The pieces of a row that were left off because they do not read; the first one is written out.
void LogUnreadPieces(const backend::Cell& row) {
  constexpr std::size_t kShownBytes = 200;
  const backend::Cell* worn = row.Find("EquipItemData");
  if (worn == nullptr || !worn->IsText()) return;
  std::vector<std::string> rejected;
  // Called only for the rejects that it collects; the pieces it returns are not used.
  ReadItemRecords(worn->AsText(), &rejected);
  if (rejected.empty()) return;
  LogManager::InsertLog("Exception",
                        {{"에러 내용 : ", fmt::format("{} unreadable item record(s), the first: {}",
                                                      rejected.size(), rejected[0].substr(0, kShownBytes))}});
}

}  // namespace

OtherCharacterSlot::OtherCharacterSlot(ui::Widget& parent, std::string name, int slotNumber)
    : Button(parent, std::move(name), [this] { Select(); }), slotNumber(slotNumber) {
  // Nicknames are text chosen by players, so markup in them is shown as written.
  t_Nickname.markup = false;
}

// Also takes the selection mark away, so a caller that refills the slots has to select one
// afterwards. An empty name leaves only the plus visible.
void OtherCharacterSlot::Set(const OtherCharacter& character) {
  background.Hide();
  const bool filled = !character.name.empty();
  plus_GO.SetActive(!filled);
  infomation_GO.SetActive(filled);
  if (!filled) return;
  const auto playerClass = static_cast<PlayerClass>(character._class);
  icon.picture = FighterActor::IconOf(playerClass);
  t_Nickname.text = character.name;
  t_Class.text = Localize(NameOf(playerClass));
  t_Level.text = Localize("Profile_Level", character.level);
}

void OtherCharacterSlot::Select() { OtherPlayerManager::instance().CharacterSelect(slotNumber); }

// petView_ is made as a child of the preview's object, so preview_ must stay declared before it.
// The canvas and the preview start switched off; SaveAndSwitchScreens turns them on.
OtherPlayerManager::OtherPlayerManager()
    : viewGO(GameSystem::instance().OtherPlayerCanvas, "profile", "social/Profile.qml", ui::kHidden),
      preview_(object().AddChildWith<PlayerViewManager>("ProfileView")),
      petView_(preview_.object().AddChild("pets")) {
  viewGO.blocking = true;
  t_Title.markup = false;
  for (int slot = 0; slot < kSlots; ++slot) otherCharacterSlots.Add(slot);
  preview_.ShowIn(view);
  preview_.object().SetActive(false);
  petView_.localPosition = kPetPlace;
  petView_.localScale = engine::Vec3(kPetScale);
  GameSystem::instance().OtherPlayerCanvas.enabled = false;
}

OtherPlayerManager::~OtherPlayerManager() = default;

// Works in two steps: the name is resolved to an account id with a direct call, then that
// account's rows are queued. The loading overlay goes on before the first step and is taken off
// here only if no id is found; otherwise ReadCharacters does it.
void OtherPlayerManager::DetailOpenByNickname(const std::string& familyName) {
  if (IsOperator(familyName)) return RefuseOperator();
  // A profile opened earlier from a guild screen may have left these two buttons visible.
  appointButton.Hide();
  expulsionButton.Hide();
  Overlay().Loading_On();
  backend::Client& client = backend::Client::instance();
  const backend::Reply found = client.Call(backend::FindUserByNickname(familyName));
  const json::Value* row = found.IsSuccess() ? found.body.Find("row") : nullptr;
  const json::Value* indate = row && row->IsObject() ? row->Find("inDate") : nullptr;
  if (indate == nullptr || !indate->IsText()) {
    // A successful reply without a usable id means no such player: that shows the toast but is not
    // reported as a backend error.
    if (!found.IsSuccess()) DataManager::instance().ErrorCodeCheck(found);
    Toast("Guild_21");
    return Overlay().Loading_Off();
  }
  // The callback keeps its own copy of the name, because the caller's string may be gone when the
  // reply arrives.
  client.Enqueue(backend::GetRowsOf("Character", indate->AsText(), kRowsPerRead), this,
                 [this, familyName](const backend::Reply& reply) {
                   t_Title.text = Localize("Guild_27", familyName);
                   ReadCharacters(reply, Selection::ByCombatPower, "");
                 });
}

// No family name is known at this point, so operators are refused only once their rows have
// arrived, in ReadCharacters.
void OtherPlayerManager::DetailOpenByIndate(const std::string& title, const std::string& indate,
                                            const std::string& characterName) {
  appointButton.Hide();
  expulsionButton.Hide();
  t_Title.text = title;
  Overlay().Loading_On();
  backend::Client::instance().Enqueue(
      backend::GetRowsOf("Character", indate, kRowsPerRead), this,
      [this, characterName](const backend::Reply& reply) {
        ReadCharacters(reply, characterName.empty() ? Selection::ByCombatPower : Selection::ByName,
                       characterName);
      });
}

// Every return from here takes the loading overlay off, which the callers rely on. Nothing in the
// open view's slots changes until at least one character has been read.
void OtherPlayerManager::ReadCharacters(const backend::Reply& reply, Selection selection,
                                        const std::string& characterName) {
  if (!reply.IsSuccess()) {
    DataManager::instance().ErrorCodeCheck(reply);
    Toast("Guild_21");
    return Overlay().Loading_Off();
  }
  const std::vector<backend::Cell> rows = reply.Rows();
  if (rows.empty()) {
    Toast("Guild_21");
    DataManager::instance().ErrorCodeCheck(reply);
    return Overlay().Loading_Off();
  }

  // A row that does not read is left out, and the rest of the account still shows.
  std::vector<OtherCharacter> read;
  for (const backend::Cell& row : rows) {
    // An operator's row refuses the account, whether or not the rest of it reads.
    const backend::Cell* family = row.IsMap() ? row.Find("FamilyName") : nullptr;
    // Checked before the row is parsed, since a row without a nickname or with a bad class would
    // be skipped and its operator mark missed.
    if (family && family->IsText() && IsOperator(family->AsText())) {
      RefuseOperator();
      return Overlay().Loading_Off();
    }
    std::optional<OtherCharacter> character = ReadCharacterRow(row);
    if (!character) {
      LogManager::InsertLog("Exception", {{"에러 내용 : ", "an unreadable character row"}});
      continue;
    }
    LogUnreadPieces(row);
    read.push_back(std::move(*character));
  }
  if (read.empty()) {
    Toast("Guild_21");
    return Overlay().Loading_Off();
  }

  // Slot 0 is the fallback, and it is filled because read is not empty here. It is chosen when no
  // name matches or when no combat power is above 0.
  int selected = 0;
  std::int64_t best = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    // Characters past the sixth are dropped and cannot be selected, even by name. Leftover slots
    // get an empty character, so none of the previous account remains.
    otherCharacters[slot] = slot < std::ssize(read) ? read[slot] : OtherCharacter{};
    otherCharacterSlots[slot].Set(otherCharacters[slot]);
    if (slot >= std::ssize(read)) continue;
    if (selection == Selection::ByName && read[slot].name == characterName) selected = slot;
    // The comparison is strict, so the earlier slot wins a tie: powers of 500, 900 and 900 select
    // slot 1.
    if (selection == Selection::ByCombatPower && read[slot].combatpower > best) {
      best = read[slot].combatpower;
      selected = slot;
    }
  }
  Open(selected);
  Overlay().Loading_Off();
}

// Sends no request: the characters come with the record. An account without any still opens, with
// its slots empty and the character area hidden.
void OtherPlayerManager::DetailOpen(OtherUser user, bool guild) {
  if (IsOperator(user.familyName)) return RefuseOperator();
  const int rank = MyGuildManager::instance().mystatus;
  // A master sees both buttons and a vice master only the expulsion; without the guild flag both
  // are hidden whatever the rank.
  appointButton.SetActive(guild && rank == kMasterRank);
  expulsionButton.SetActive(guild && (rank == kMasterRank || rank == kViceMasterRank));
  t_Title.text = Localize("Guild_27", user.familyName);
  for (int slot = 0; slot < kSlots; ++slot) {
    otherCharacters[slot] =
        slot < std::ssize(user.otherCharacters) ? user.otherCharacters[slot] : OtherCharacter{};
    otherCharacterSlots[slot].Set(otherCharacters[slot]);
  }
  Open(0);
}

void OtherPlayerManager::Open(int slot) {
  // Nothing of the account shown before may stay: an account without characters shows none.
  EquipItemSet("");
  t_CombatPower.text.clear();
  for (OtherPlayerAbility& line : abilitys) line.t_AbilityValue.text.clear();
  ShowPet(OtherCharacter{});
  shown.SetActive(!otherCharacters.at(slot).name.empty());

  viewGO.Show();
  HallOfFameManager::instance().ProfileOpened();
  // Only the first opening saves the screens. Saving again while the profile is up would record
  // the switched-off states as the ones to restore, and would add a second back entry for a single
  // close.
  if (!on) {
    SaveAndSwitchScreens();
    BackStack::PushBackStack(this, &OtherPlayerManager::DetailClose);
  }
  // No slot equals -1, so CharacterSelect treats the coming selection as a change and turns the
  // figure to its starting angle, even for the same slot as before.
  currentCharacter = -1;
  CharacterSelect(slot);
  on = true;
}

void OtherPlayerManager::CharacterSelect(int slot) {
  // A tap on an empty slot ends here and leaves the current character on show.
  if (slot < 0 || slot >= kSlots || otherCharacters[slot].name.empty()) return;
  const OtherCharacter& character = otherCharacters[slot];
  preview_.AnimSetting(static_cast<PlayerClass>(character._class));
  // Selecting the character already shown refreshes it but keeps its angle.
  if (slot != currentCharacter) preview_.SetYaw(kTurnedYaw);
  for (OtherCharacterSlot& button : otherCharacterSlots)
    button.background.SetActive(button.slotNumber == slot);
  currentCharacter = slot;
  shown.Show();
  EquipItemSet(character.s_items);
  t_CombatPower.text = GameSystem::TranslateNumber(static_cast<double>(character.combatpower));
  for (int line = 0; line < abilitys.size(); ++line) abilitys[line].Set(character.abilitys, line + 1);
  ShowPet(character);
  CharacterViewSet(slot);
}

void OtherPlayerManager::EquipItemSet(const std::string& records) {
  // The list points into the equipment slots, so it has to be replaced whenever they are refilled;
  // pointers kept from an earlier character would show the new one's items.
  equipItemList = equipItems.Wear(records);
}

void OtherPlayerManager::CharacterViewSet(int slot) {
  preview_.skin.Dress(otherCharacters.at(slot).ToLook());
}

void OtherPlayerManager::ShowPet(const OtherCharacter& character) {
  // A pet cell with an unusable value leaves petExist set but currentPet at kNoPet, and so shows
  // no pet.
  const int pet = character.petExist ? character.currentPet : OtherCharacter::kNoPet;
  // Runs before the early return, so that selecting a character without a pet hides the last one.
  // Going from pet 3 to 5 and back to 3 makes two objects; the third step only switches the first
  // on again.
  for (const auto& [code, display] : pets_) display->SetActive(code == pet);
  if (pet == OtherCharacter::kNoPet || pets_.contains(pet)) return;
  pets_[pet] =
      &petView_.Instantiate("pet", [pet](engine::Object& display) { display.Add<PetController>(pet, true); });
}

void OtherPlayerManager::DetailClose() {
  on = false;
  for (int slot = 0; slot < kSlots; ++slot) {
    otherCharacters[slot] = {};
    // Emptying the characters makes each slot show its plus and lose the selection mark.
    otherCharacterSlots[slot].Set(otherCharacters[slot]);
  }
  HallOfFameManager::instance().ProfileClosed();
  viewGO.Hide();
  RestoreScreens();
  // The entry is named by the same object and method that Open pushed; the two must stay alike.
  BackStack::NormalPopBackStack(this, &OtherPlayerManager::DetailClose);
}

void OtherPlayerManager::SaveAndSwitchScreens() {
  GameSystem& hub = GameSystem::instance();
  // The order is a contract with RestoreScreens, which reads by position: three cameras at 0 to 2,
  // then ten canvases at 3 to 12. A new entry has to be added in both functions, and in the size
  // check there.
  saved_ = {hub.mainCamera.enabled(),       hub.subCamera.enabled(),    hub.uiCamera.enabled(),
            hub.mainCanvas.enabled,         hub.menuCanvas_F.enabled,   hub.menuCanvas_B.enabled,
            hub.controllerUICanvas.enabled, hub.joyStickCanvas.enabled, hub.inventoryCanvas.enabled,
            hub.floatingCanvas.enabled,     hub.soldierCanvas.enabled,  hub.saveModeCanvas.enabled,
            hub.healthBarCanvas.enabled};
  hub.mainCamera.SetEnabled(false);
  hub.uiCamera.SetEnabled(false);
  for (ui::Canvas* canvas : {&hub.mainCanvas, &hub.menuCanvas_F, &hub.menuCanvas_B, &hub.controllerUICanvas,
                             &hub.joyStickCanvas, &hub.inventoryCanvas, &hub.floatingCanvas,
                             &hub.soldierCanvas, &hub.saveModeCanvas, &hub.healthBarCanvas}) {
    canvas->enabled = false;
  }
  // Of the three cameras only this one stays on while the profile is open.
  hub.subCamera.SetEnabled(true);
  hub.OtherPlayerCanvas.enabled = true;
  preview_.object().SetActive(true);
}

void OtherPlayerManager::RestoreScreens() {
  GameSystem& hub = GameSystem::instance();
  preview_.object().SetActive(false);
  hub.OtherPlayerCanvas.enabled = false;
  // Without a full set of saved states the other screens are left as they are. The clear at the
  // end brings this about for a second call with no opening in between.
  if (saved_.size() != 13) return;
  hub.mainCamera.SetEnabled(saved_[0]);
  hub.subCamera.SetEnabled(saved_[1]);
  hub.uiCamera.SetEnabled(saved_[2]);
  const std::array canvases = {&hub.mainCanvas,         &hub.menuCanvas_F,   &hub.menuCanvas_B,
                               &hub.controllerUICanvas, &hub.joyStickCanvas, &hub.inventoryCanvas,
                               &hub.floatingCanvas,     &hub.soldierCanvas,  &hub.saveModeCanvas,
                               &hub.healthBarCanvas};
  // The offset skips the three cameras: mainCanvas takes saved_[3] and healthBarCanvas, the tenth,
  // takes saved_[12].
  for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->enabled = saved_[3 + i];
  saved_.clear();
}

}  // namespace game
