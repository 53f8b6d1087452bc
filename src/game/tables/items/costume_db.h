#pragma once

#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"

namespace game {

struct Costume_info {
  static constexpr int kMale = 0, kFemale = 1, kEitherGender = 2;

  std::string name;
  // Equals the row's index.
  int id = 0;
  // Also its product id in the store.
  std::string slug;
  int gender = kMale;
  std::string icon;
  CostumeGrade grade{};
  Item_Ability_Type abilityType{};
  // The body's model, and its low-detail form.
  std::string costumePrefab;
  std::string costumePrefabLOD;
  // The bonus for owning it, per mille.
  int ability = 0;
  // 0 or less: sold in the store.
  int cost = 0;
  // The wardrobe's state.
  bool have = false;
  bool equip = false;
};

// The costume table. It ends by building the wardrobe, which must therefore be in the scene before it.
class CostumeDB : public engine::Manager<CostumeDB> {
 public:
  std::string costumeDB = TableSetting("CostumeDB", "costumeDB");
  std::string image_Directory = TableSetting("CostumeDB", "image_Directory");
  std::string prefab_Directory = TableSetting("CostumeDB", "prefab_Directory");
  // By costume id.
  std::vector<Costume_info> costumes_info;

 private:
  void OnCreated() override;
};

}  // namespace game
