#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/controls.h"

namespace game {

class Item;
struct ErcItem_info;

// One tile of a reveal. It starts face down; a tap opens the details of what it holds.
class Box_Item : public ui::Button {
 public:
  Box_Item(ui::Widget& parent, std::string name);

  void Set(Item& piece);
  void Set_Etc(ErcItem_info& row, std::int64_t count);
  void Set_Egg(int code, std::int64_t count);
  void Set_Pet(int code, std::int64_t count);
  void Set_Artifact(int code, std::int64_t count);
  void Select();

  // Turns it up with a flash and a sound; and at once.
  void Animation();
  void AnimationExit();

  engine::Handle<Item> item;
  ErcItem_info* etcItem = nullptr;
  int eggCode = 0, petCode = 0, artifactCode = 0;
  bool egg = false, pet = false;

  ui::Image background{*this, "background"};
  ui::Image item_Image{*this, "image"};
  ui::Text t_Count{*this, "count"};
  // The flash. Its fill is how far the shine has travelled.
  ui::Image effect{*this, "effect"};

 private:
  void Draw(int grade, const std::string& icon, const std::string& itemName, std::string count);
  std::array<ui::Widget*, 5> Face() { return {&background, &item_Image, &t_Count, &t_Name, &rays}; }
  engine::Routine TurnUp();

  ui::Text t_Name{*this, "t_Name"};
  // Behind a rare find.
  ui::Image rays{*this, "rays"};
  engine::RoutineHandle anim;
};

}  // namespace game
