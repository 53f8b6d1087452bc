#pragma once

#include "game/tables/pets/pet_db.h"
#include "platform/ui/controls.h"

namespace game {

// How many of a pet or an egg are held, with the words that go before the number.
std::string HeldText(int count);

// What is shown of a pet or an egg, on a tile or at the head of its details. The widgets become children of
// `owner`.
struct PetCard {
  // Pets and eggs share their grades.
  void Draw(int grade, const std::string& picture, std::string title);

  ui::Widget& owner;
  ui::Image background{owner, "background"};
  ui::Image image{owner, "image"};
  ui::Text t_Name{owner, "t_Name"};
  ui::Text t_Grade{owner, "t_Grade"};
  ui::Text t_Count{owner, "t_Count"};
};

// The tile of one kind, in the list of pets or in the pet book.
class PetSlot : public ui::Button {
 public:
  PetSlot(ui::Widget& parent, std::string name, bool book);

  void Set(Pet& pet);
  void Refresh();
  void Selected();

  const bool book;
  // Whether this kind is the summoned one.
  bool spawning = false;
  Pet* pet_Info = nullptr;

  PetCard card{*this};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  ui::Panel equipMark{*this, "equipMark", ui::kHidden};
};

}  // namespace game
