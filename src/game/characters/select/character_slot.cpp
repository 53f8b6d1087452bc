/*
 * Draws one place in the character list and passes a tap on it to CharacterManager with the slot's
 * number. Set switches between the character's details and the plus sign, and ShowSelected
 * animates the width and the light.
 */
#include "game/characters/select/character_slot.h"

#include "game/characters/select/character_manager.h"
#include "game/shell/localization/localize.h"

namespace game {
namespace {

// About 0.863 of the full width; a selected slot grows from this to 1.
constexpr float kRestingShare = 371.18f / 430;
constexpr float kWidenSeconds = 0.15f;

}  // namespace

CharacterSlot::CharacterSlot(ui::Widget& parent, std::string name, int slotNumber)
    : Button(parent, std::move(name), [this] { Select(); }), slotNumber(slotNumber) {
  layoutElement.fill = kRestingShare;
  // The nickname is free text, so it has to be shown literally and not read as formatting.
  t_Nickname.markup = false;
}

void CharacterSlot::Select() { CharacterManager::instance().CharacterSelect(slotNumber); }

void CharacterSlot::Set(const DataManager::Character_Info& summary, const std::string& classImage) {
  const bool exists = DataManager::instance().SlotExists(slotNumber);
  plus_GO.SetActive(!exists);
  infomation_GO.SetActive(exists);
  // An empty slot keeps its old texts, which stay out of sight because their panel was just
  // switched off.
  if (!exists) return;
  icon.picture = classImage;
  t_Nickname.text = summary.name;
  t_Class.text = Localize(NameOf(PlayerClass{summary._class}));
  t_Level.text = Localize("CharacterSelect_Level", summary.level);
}

void CharacterSlot::ShowSelected(bool selected, bool atOnce) {
  light_GO.SetActive(selected);
  // A widening or narrowing still under way would otherwise compete with the new one for the same
  // fill.
  KillTweens();
  const engine::Tween widening = To(layoutElement.fill, selected ? 1 : kRestingShare, kWidenSeconds);
  if (atOnce) widening.Complete();
}

}  // namespace game
