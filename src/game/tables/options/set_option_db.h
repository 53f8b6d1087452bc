#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"

namespace game {

// The bonuses of equipment sets and of properties.
class SetOptionDB : public engine::Manager<SetOptionDB> {
 public:
  // Per mille: `defaultValue`, and `growValue` more for each grade.
  struct Option {
    Item_Ability_Type optionType{};
    std::int64_t defaultValue = 0;
    std::int64_t growValue = 0;
  };
  struct SetOptions {
    // A text key.
    std::string name;
    // For two, three and four pieces worn together.
    std::array<Option, 3> options;
  };

  std::string mainSetDB = TableSetting("SetOptionDB", "mainSetDB");
  std::string propertySetDB = TableSetting("SetOptionDB", "propertySetDB");
  // By `item_Set_Type`.
  std::vector<SetOptions> mainSetOptions;
  // By `item_Property`: what one piece carries, and what pieces of one property give together.
  std::vector<Option> propertyOptions;
  std::vector<SetOptions> propertySetOptions;

  // The properties that these sheets have, from 0: sheets of an update that dropped the last know fewer.
  int PropertyKinds() const {
    return std::min(kMemberCount<item_Property>, static_cast<int>(propertyOptions.size()));
  }

 private:
  void OnCreated() override;
};

}  // namespace game
