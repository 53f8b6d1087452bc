#pragma once

namespace game {

struct ErcItem_info;

// What using a misc item does. It follows from the words in the item's Korean name, which is its text key.
enum class UseKind {
  None,
  Bag,
  HealthPotion,
  ManaPotion,
  EquipmentBox,
  EquipmentDrawBox,
  // Also the draw box that gives materials.
  MaterialBox,
  Elixir,
  EggBox,
  LevelUpBox,
  ChoiceBox,
  GoldBox,
};

UseKind UseKindOf(const ErcItem_info& row);

}  // namespace game
