#pragma once

#include <array>

#include "game/characters/looks/look.h"
#include "game/combat/fighters/users.h"
#include "platform/engine/object.h"

namespace engine {
class Model;
}

namespace game {

// Dresses one hero's model; docs/art.md names its parts. The body stands on a child object and is posed by
// the nearest animator at or above this one, which no change of clothes disturbs. It is unseen until the
// first operation.
class CharacterSkinController : public engine::Component {
 public:
  explicit CharacterSkinController(Users user = Users::뷰);

  // Everything at once. Showing the worn pieces needs the equipment table in the scene.
  void Dress(const Look& look);

  // Shows that gender's own body, unless a costume is worn. A change of gender takes all clothes off.
  void defaultSkinCheck(int gender);
  void WeaponEquip(bool isBase, int gender, int playerClass, int grade, int gradeCode, int reinforce);
  // Leaves the hands empty if they hold the weapon of that grade.
  void WeaponUnEquip(int gender, int playerClass, int grade);
  // `part` is an `ItemPart`; only armour shows.
  void LookChange(bool isBase, int gender, int part, int itemCode, int lookDetailCode);
  // Codes are clamped into their lists.
  void HairChange(int gender, int hairCode);
  void HeadChange(int gender, int headCode);
  void SetHairColor(engine::Color color);
  void WingEquip(int itemCode);
  void WingUnEquip();
  // A code that names no costume takes the worn one off.
  void CostumeChange(int costumeCode, int hairCode, int headCode, engine::Color hairColor);
  void CostumeRemove(int gender);
  // Hides weapons and wings; and hair, face and clothes.
  void ObjectsAllOff();
  void ClothAllOff();
  // Reinforcement has no effect on a weapon's look.
  void EffectAllOff() {}
  void EffectRefresh(int /*playerClass*/, int /*reinforce*/) {}

  // How many hair styles and faces each gender has.
  int HairCount() const;
  int HeadCount() const;

  const Users user;
  engine::Model& body;
  engine::Model& rightWeapon;
  engine::Model& leftWeapon;
  engine::Model& wings;

 private:
  static constexpr int kHidden = -1;
  struct Face {
    int hair = 0;
    int head = 0;
    engine::Color hairColor;
  };
  struct Garment {
    int lookCode = 0;
    int lookDetailCode = 0;
  };

  void WearPieces(const Look& look);
  void Redraw();

  int gender_ = kHidden;
  Face face_;
  // Top, pants, gloves and shoes.
  std::array<Garment, 4> garments_;
  // 0 is the base weapon, then one for each grade.
  int currentWeapon = 0;
  // The model of the costume, which has a face of its own; empty for none.
  std::string currentSkin;
  Face costumeFace_;
};

}  // namespace game
