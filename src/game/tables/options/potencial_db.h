#pragma once

#include <string>
#include <vector>

#include "game/tables/options/tier_values.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"

namespace game {

struct PotencialOptions {
  std::string name;
  // Per mille.
  TierValues values{};
};

// The values of the potential lines of equipment.
class PotencialDB : public engine::Manager<PotencialDB> {
 public:
  std::string potencialDB = TableSetting("PotencialDB", "potencialDB");
  // By `Item_Ability_Type`.
  std::vector<PotencialOptions> potencialOptions;

 private:
  void OnCreated() override;
};

}  // namespace game
