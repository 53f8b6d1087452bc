#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"

namespace game {

// One option line that a pet has rolled.
struct PetOption {
  // A row of `PetOptionDB`.
  int optionType = 0;
  // The line's tier.
  std::int64_t value = 0;

  bool operator==(const PetOption&) const = default;
};

// One kind of pet, with the current character's state of it.
struct Pet {
  std::string name;
  // The row's index.
  int id = 0;
  int themeCode = 0;
  PetGrade grade{};
  std::string image;
  std::string prefab;
  // What applies while it is summoned, and while it is owned; none until it has first been owned. They are
  // saved as "type_value", joined by "/".
  std::optional<std::vector<PetOption>> spawnOptions;
  std::optional<std::vector<PetOption>> haveOptions;
  std::string countSaveKey;
  std::string spawnOptionSaveKey;
  std::string haveOptionSaveKey;
  int count = 0;
};

// The pet table. It also files each pet with its map theme, so the map table must be in the scene before it.
class PetDB : public engine::Manager<PetDB> {
 public:
  struct G_Pets {
    std::vector<Pet*> pets;
  };

  std::string petDB = TableSetting("PetDB", "petDB");
  std::string Image_Directory = TableSetting("PetDB", "Image_Directory");
  std::string prefab_Directory = TableSetting("PetDB", "prefab_Directory");
  // By pet id.
  std::vector<Pet> pets;
  // By `PetGrade`.
  std::array<G_Pets, kMemberCount<PetGrade>> g_Pets;

 private:
  void OnCreated() override;
};

}  // namespace game
