#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "platform/engine/object.h"

// What the levels of a character and of a guild cost, and what stat points give.
namespace game {

// Both lists are indexed by level, and their last index is the level cap.
class ExpDB : public engine::Manager<ExpDB> {
 public:
  ExpDB();

  std::string expDB;
  // The total experience at which a level is passed.
  std::vector<std::int64_t> expList;
  // Paid on reaching a level.
  std::vector<int> skillPoints;

 private:
  void OnCreated() override;
};

class StatusDB : public engine::Manager<StatusDB> {
 public:
  // What each point adds to the ability's base, and to its rate in per mille.
  struct StatAbility {
    Item_Ability_Type type = Item_Ability_Type::없음;
    int defaultValue = 0;
    int addValue = 0;
  };

  struct StatAbilitys {
    // As written in the sheet, which is also a text key.
    std::string name;
    std::vector<StatAbility> abilitys;
  };

  StatusDB();

  // The key of its sheet.
  std::string directory;
  std::vector<StatAbilitys> statAbilitys;

 private:
  void OnCreated() override;
};

class GuildExpDB : public engine::Manager<GuildExpDB> {
 public:
  GuildExpDB();

  std::string guildExpDB;
  // Entry i is the fame at which guild level i + 1 begins.
  std::vector<int> guildExpList;

 private:
  void OnCreated() override;
};

}  // namespace game
