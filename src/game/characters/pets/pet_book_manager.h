#pragma once

#include <vector>

#include "game/characters/pets/pet_slot.h"
#include "game/shell/widgets/tap_menu.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

// The page that lists every kind of pet, owned or not, by grade.
class PetBookManager : public engine::Manager<PetBookManager> {
 public:
  PetBookManager();

  // Turns to the first grade. The first call makes the tiles.
  void Open();
  // Selects the first kind of that grade.
  void FirstSelect(int code);
  void Select(PetSlot& slot);

  // By pet code.
  std::vector<PetSlot*> petList;
  engine::Handle<PetSlot> currentPet;

 private:
  struct GradeTab : TapMenu {
    using TapMenu::TapMenu;
    ui::Text label{*this, "label"};
  };

  ui::Widget& page_;
  // By grade.
  ui::List<ui::List<PetSlot>> pet_Bags{page_, "grades", kMemberCount<PetGrade>};
  TapMenuGroup tap{page_, "group"};
  ui::List<GradeTab> tabs_{page_, "tabs"};

  ui::Panel details_{page_, "details"};
  PetCard viewed_{details_};
  ui::Text t_Origin{details_, "t_Origin"};
  ui::Image eggIcon{details_, "egg"};
};

}  // namespace game
