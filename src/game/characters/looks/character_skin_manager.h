#pragma once

#include "game/characters/looks/character_skin_controller.h"

namespace game {

// Hands each change of the current character's look to all the models that show that character.
class CharacterSkinManager : public engine::Manager<CharacterSkinManager> {
 public:
  void Register(CharacterSkinController& model) { skinControllers.push_back(&model); }

  // As those of `CharacterSkinController`.
  void DefaultSkinCheck(int gender);
  void WeaponEquip(bool isBase, int gender, int playerClass, int grade, int gradeCode, int reinforce);
  void WeaponUnEquip(int gender, int playerClass, int grade);
  void LookChange(bool isBase, int gender, int part, int itemCode, int lookDetailCode);
  void HairChange(int gender, int hairCode);
  void HeadChange(int gender, int headCode);
  void SetHairColor(engine::Color color);
  void WingEquip(int itemCode);
  void WingUnEquip();
  void CostumeChange(int costumeCode, int hairCode, int headCode, engine::Color hairColor);
  void CostumeRemove(int gender);

  std::vector<engine::Handle<CharacterSkinController>> skinControllers;

 private:
  void Forward(auto operation, auto... arguments);
};

}  // namespace game
