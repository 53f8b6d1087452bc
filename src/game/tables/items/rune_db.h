#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "game/tables/items/recipe.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"

namespace game {

// One kind of rune, with how many the character holds. A common rune is made of misc items, any other of
// runes.
struct Rune_info : Craftable {
  std::string descript;
  Rune_Grade grade{};
  Item_Ability_Type ability_Type{};
  // Per mille.
  std::int64_t ability = 0;
  int sell_Price = 0;
  std::string saveKey;
  // The live holding: the inventory changes it here, and saves it under `saveKey`.
  std::int64_t count = 0;
};

class RuneDB : public engine::Manager<RuneDB> {
 public:
  std::string runeDB = TableSetting("RuneDB", "runeDB");
  std::string image_Directory = TableSetting("RuneDB", "image_Directory");
  // By rune code.
  std::vector<Rune_info> runes_info;

 private:
  void OnCreated() override;
};

}  // namespace game
