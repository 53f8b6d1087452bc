#pragma once

#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"

namespace game {

struct StandardValues {
  Item_Ability_Type type{};
  double value = 0;
};

// What one point of each ability weighs in combat power.
class StandardCP_DB : public engine::Manager<StandardCP_DB> {
 public:
  std::string standardCP_DB = TableSetting("StandardCP_DB", "standardCP_DB");
  // By `Item_Ability_Type`.
  std::vector<StandardValues> standardValues;

 private:
  void OnCreated() override;
};

}  // namespace game
