/*
 * Shows one character summary as a button, or a plus sign for an empty entry, and passes a press
 * on to SoldierManager with its slot number.
 */
#include "game/combat/companion/soldier_slot.h"

#include "game/combat/companion/soldier_manager.h"
#include "game/combat/fighters/fighter_actor.h"
#include "game/shell/localization/localize.h"

namespace game {

SoldierSlot::SoldierSlot(ui::Widget& parent, std::string name, int slotNumber)
    : Button(parent, std::move(name), [this] { Select(); }), slotNumber(slotNumber) {
  // Names are shown literally, so tags inside one do not format the text.
  t_Nickname.markup = false;
}

void SoldierSlot::Set(const DataManager::Character_Info& character) {
  // SoldierManager passes a default summary for slots that do not qualify, so those look empty
  // too.
  const bool filled = character.level > 0;
  plus_GO.SetActive(!filled);
  infomation_GO.SetActive(filled);
  // The old texts and icon remain, but their panel is hidden.
  if (!filled) return;
  const auto playerClass = static_cast<PlayerClass>(character._class);
  icon.picture = FighterActor::IconOf(playerClass);
  t_Nickname.text = character.name;
  t_Class.text = Localize(NameOf(playerClass));
  t_Level.text = Localize("Combat_Level", character.level);
}

void SoldierSlot::Select() { SoldierManager::instance().CharacterSelect(slotNumber); }

}  // namespace game
