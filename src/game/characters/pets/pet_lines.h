#pragma once

#include "game/tables/pets/pet_db.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

// The option lines of pets: rolling, saving and showing them.
namespace game {

struct PetOptions;

// A kind's first lines, and those from a scroll, are drawn with slightly different dice.
enum class PetRoll { First, Reroll };

// Gives the kind new summon lines and new owned lines, one of each for every grade up to its own, and saves
// them.
void RollLines(Pet& pet, PetRoll roll);

// The line's row of the option table. Null when a saved line lies outside the table: that counts for nothing.
const PetOptions* OptionRowOf(const PetOption& line);

// One line on the screen.
struct PetAbility : ui::Panel {
  using Panel::Panel;

  ui::Image gradeIcon{*this, "image"};
  ui::Text t_AbilityType{*this, "label"};
  ui::Text t_AbilityValue{*this, "value"};
};

// Both sets of lines of one kind; pets/PetLines.qml shows them.
class PetLines : public ui::Panel {
 public:
  explicit PetLines(ui::Widget& parent) : Panel(parent, "lines") {}

  void Draw(const Pet& pet);

  ui::List<PetAbility> spawnAbilitys{*this, "spawnAbilitys"};
  ui::List<PetAbility> haveAbilitys{*this, "haveAbilitys"};
};

}  // namespace game
