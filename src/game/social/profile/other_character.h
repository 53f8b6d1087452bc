#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/characters/looks/look.h"
#include "game/tables/enums.h"

namespace backend {
class Cell;
}

// Other accounts' public rows, read once for every screen that shows or fights them (profile, hall of fame,
// arena, guilds). Nothing in such a row is trusted: a cell of the wrong kind or out of range takes its
// default, a piece that does not read is left off, a skill outside its class's table is skipped.
namespace game {

// One character of another account, as its public "Character" row tells.
struct OtherCharacter {
  static constexpr int kNoPet = -1;

  // "Nickname"; empty marks a slot without a character.
  std::string name;
  // "FamilyName": the account's nickname.
  std::string familyName;
  int gender = 0;
  // A `PlayerClass`.
  int _class = 0;
  int classGrade = 1;
  int level = 1;
  std::int64_t combatpower = 0;
  std::string mapName;
  std::array<std::int64_t, kMemberCount<Item_Ability_Type>> abilitys{};
  // The sound records of the worn pieces, as a list that `ReadItemRecords` takes.
  std::string s_items;
  // 0 shows the wing.
  int wingView = 0;
  bool petExist = false;
  // The pet's row, or `kNoPet`.
  int currentPet = kNoPet;
  int hairCode = 0;
  engine::Color hairColor;
  int headCode = 0;
  int costumeCode = Look::kNoCostume;
  // The row's own id ("inDate"), its owner's ("owner_inDate") and its last change ("updatedAt").
  std::string indate, ownerIndate, updatedAt;

  Look ToLook() const;
};

// Another account. The guild screens fill the guild fields; the readers here only the rest.
struct OtherUser {
  // Its id, the owner of its rows.
  std::string indate;
  std::string familyName;
  // 1 member, 2 vice master, 3 master.
  int grade = 1;
  std::string status;
  std::int64_t contribution = 0;
  // The latest change of any of its character rows.
  std::string lastConnection;
  std::vector<OtherCharacter> otherCharacters;
};

// What a "Skill" row tells of a character of that class.
struct OtherSkills {
  // By the rows of the class's skill table; 0 for a skill not learnt.
  std::vector<int> skillLevels;
  // The field's shortcut slots: a skill's row, or -1 for an empty slot. Only learnt skills that may be cast
  // are kept, each once.
  std::vector<int> shortcuts;

  // As the row stores them: rows joined by "/", "X" for an empty slot.
  std::string ShortcutText() const;
};

// Nothing for a row without a name, or whose class is none of the four. Missing cells take the defaults of
// `OtherCharacter`.
std::optional<OtherCharacter> ReadCharacterRow(const backend::Cell& row);
// The account's characters, in the order of the rows; those that do not read are left out.
OtherUser ReadOtherUser(std::string indate, const std::vector<backend::Cell>& rows);
// A row of another account's "Skill" table, for a character of that class. The class's skill table must be in
// the scene.
OtherSkills ReadSkillRow(const backend::Cell& row, PlayerClass playerClass);
// Skills of a character without a row: none learnt, no shortcuts.
OtherSkills NoSkills(PlayerClass playerClass);

// A hair colour as "HairColor" stores it; nothing unless it has three finite parts between 0 and 1.
std::optional<engine::Color> TryReadHairColor(std::string_view stored);

}  // namespace game
