#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/tables/enums.h"

namespace backend {
class Cell;
}

namespace game {

struct OtherCharacter;
struct OtherSkills;

// Another account's character as the arena and the guild league fight it: a copy of its public rows, taken
// when an opponent is found.
struct PVPCharacter {
  std::string name;
  std::string familyName;
  int gender = 0;
  // A `PlayerClass`.
  int _class = 0;
  int classGrade = 0;
  int level = 1;
  std::int64_t combatpower = 0;
  std::array<std::int64_t, kMemberCount<Item_Ability_Type>> abilitys{};
  // Rows of the class's skill table joined by "/", "X" for an empty slot.
  std::string shortcutSkills;
  // By the rows of the class's skill table.
  std::vector<int> skillLevels;
  std::string s_items;
  int wingView = 0;
  bool petExist = false;
  int currentPet = 0;
  int hairCode = 0;
  // Red, green and blue joined by "/".
  std::string hairColor = "0/0/0";
  int headCode = 0;
  int costumeCode = -1;
  // The account it belongs to.
  std::string ownerIndate;

  // From a "Character" row, checked by the reader of other accounts' rows. Nothing for a row that does not
  // read; the skills are none until `SetSkills`.
  static std::optional<PVPCharacter> FromRow(const backend::Cell& row);
  // The strongest character of an account's "Character" rows, of equals the first; nothing when none reads
  // or none has a combat power above 0.
  static std::optional<PVPCharacter> Strongest(const std::vector<backend::Cell>& rows);
  // From the character's "Skill" row.
  void SetSkills(const backend::Cell& row);
  // From the first of an account's "Skill" rows that is this character's, when there is one.
  void SetSkillsFrom(const std::vector<backend::Cell>& rows);
};

}  // namespace game
