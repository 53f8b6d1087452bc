/*
 * Passes each change of look to the controllers that have registered. Each public method names the
 * CharacterSkinController operation of the same purpose and hands it to Forward with its arguments
 * unchanged, so clamping and drawing are left to the controllers. Nothing is replayed on
 * registration: a model that joins late gets only the changes made after that.
 */
#include "game/characters/looks/character_skin_manager.h"

namespace game {

using Skin = CharacterSkinController;

// Calls the given member function on each controller in order of registration. The arguments are
// not moved, as every model needs the same values. A handle that tests false is skipped but stays
// in the list.
void CharacterSkinManager::Forward(auto operation, auto... arguments) {
  for (const engine::Handle<Skin>& model : skinControllers) {
    if (model) ((*model).*operation)(arguments...);
  }
}

void CharacterSkinManager::DefaultSkinCheck(int gender) { Forward(&Skin::defaultSkinCheck, gender); }

void CharacterSkinManager::WeaponEquip(bool isBase, int gender, int playerClass, int grade, int gradeCode,
                                       int reinforce) {
  Forward(&Skin::WeaponEquip, isBase, gender, playerClass, grade, gradeCode, reinforce);
}

void CharacterSkinManager::WeaponUnEquip(int gender, int playerClass, int grade) {
  Forward(&Skin::WeaponUnEquip, gender, playerClass, grade);
}

void CharacterSkinManager::LookChange(bool isBase, int gender, int part, int itemCode, int lookDetailCode) {
  Forward(&Skin::LookChange, isBase, gender, part, itemCode, lookDetailCode);
}

void CharacterSkinManager::HairChange(int gender, int hairCode) {
  Forward(&Skin::HairChange, gender, hairCode);
}

void CharacterSkinManager::HeadChange(int gender, int headCode) {
  Forward(&Skin::HeadChange, gender, headCode);
}

void CharacterSkinManager::SetHairColor(engine::Color color) { Forward(&Skin::SetHairColor, color); }

void CharacterSkinManager::WingEquip(int itemCode) { Forward(&Skin::WingEquip, itemCode); }

void CharacterSkinManager::WingUnEquip() { Forward(&Skin::WingUnEquip); }

void CharacterSkinManager::CostumeChange(int costumeCode, int hairCode, int headCode,
                                         engine::Color hairColor) {
  Forward(&Skin::CostumeChange, costumeCode, hairCode, headCode, hairColor);
}

void CharacterSkinManager::CostumeRemove(int gender) { Forward(&Skin::CostumeRemove, gender); }

}  // namespace game
