#pragma once

#include <string>
#include <vector>

#include "game/tables/options/tier_values.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"

namespace game {

// The per-mille values of one pet option, on a summoned pet and on an owned one.
struct PetOptions {
  std::string name;
  // An `Item_Ability_Type`.
  int abilityCode = 0;
  TierValues SpawnValues{};
  TierValues HaveValues{};
};

class PetOptionDB : public engine::Manager<PetOptionDB> {
 public:
  std::string petDB = TableSetting("PetOptionDB", "petDB");
  // By `PetOption::optionType`. Row 0 is never rolled.
  std::vector<PetOptions> petOptions;

 private:
  void OnCreated() override;
};

}  // namespace game
