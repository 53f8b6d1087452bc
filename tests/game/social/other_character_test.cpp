/*
 * Checks how another player's stored rows become the characters and skills that the game shows.
 * `ReadCharacterRow` gives either a whole character or nothing, and puts a default in place of a
 * field that is out of range; `ReadOtherUser` gathers the readable rows of one account, and
 * `ReadSkillRow` checks levels and shortcuts against a class's skill table. The tests write rows
 * as plain JSON and pass them through `Row()` first. The last test runs the same readers over the
 * server's own made-up players.
 */
#include "game/social/profile/other_character.h"

#include <fmt/core.h>

#include "driver/pieces.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/skills/skill_controller.h"
#include "game/inventory/item_record.h"
#include "game/tables/skills/skill_db.h"
#include "platform/backend/cell.h"
#include "server/database/database.h"
#include "server/local/local_service.h"
#include "support/game_test.h"

namespace game {
namespace {

using driver::PieceCode;
using enum Detail_Type;
using enum ItemGrade;
using OtherRows = support::MainSceneTest;

// Writes the plain values in the backend's cell form and reads them back, so that the readers
// under test get a `Cell` as they would from a stored row.
backend::Cell Row(const json::Value& plain) { return backend::Cell::ReadRow(backend::Cell::WriteRow(plain)); }

std::string Piece(Detail_Type kind, int reinforce = 0) {
  return WriteItemRecord({.itemCode = PieceCode(kind, C), .equip_status = true, .reinforce = reinforce});
}

TEST_F(OtherRows, ASoundRowIsReadWhole) {
  const std::string worn = Piece(검, 3) + "/" + Piece(반지) + "/" + Piece(반지);
  const std::optional<OtherCharacter> read = ReadCharacterRow(Row(json::Object({
      {"Nickname", "Aria"},
      {"FamilyName", "Stone"},
      {"Class", 2},
      {"Gender", 1},
      {"Level", 73},
      {"CombatPower", 123456},
      {"Ability_3", 9000},
      {"HairColor", "0.5/0.25/1"},
      {"HairCode", 2},
      {"CurrentPet", 0},
      {"WingView", 1},
      {"EquipItemData", worn},
      {"inDate", "row-1"},
      {"owner_inDate", "acct-1"},
      {"updatedAt", "2026-01-02T00:00:00.000Z"},
  })));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->name, "Aria");
  EXPECT_EQ(read->familyName, "Stone");
  EXPECT_EQ(read->_class, 2);
  EXPECT_EQ(read->gender, 1);
  EXPECT_EQ(read->level, 73);
  EXPECT_EQ(read->combatpower, 123456);
  EXPECT_EQ(read->abilitys[3], 9000);
  EXPECT_EQ(read->hairColor, (engine::Color{0.5f, 0.25f, 1, 1}));
  // Pet 0 is a real pet, so having one cannot be told from a code above zero. `petExist` says it
  // separately, and `kNoPet` is a value other than 0.
  EXPECT_TRUE(read->petExist);
  EXPECT_EQ(read->currentPet, 0);
  EXPECT_EQ(read->wingView, 1);
  EXPECT_EQ(read->costumeCode, Look::kNoCostume);
  EXPECT_EQ(read->s_items, worn);
  EXPECT_EQ(read->ownerIndate, "acct-1");
}

TEST_F(OtherRows, WhatCannotBeTrustedTakesItsDefault) {
  // Without a name or a known class there is nobody to show.
  for (const json::Value& row :
       {json::Object({{"Class", 0}}), json::Object({{"Nickname", "A"}}),
        json::Object({{"Nickname", "A"}, {"Class", 4}}), json::Object({{"Nickname", "A"}, {"Class", -1}}),
        json::Object({{"Nickname", "A"}, {"Class", "warrior"}})}) {
    EXPECT_EQ(ReadCharacterRow(Row(row)), std::nullopt) << row.Dump();
  }

  const std::string worn = "garbage/" + Piece(검) + "/99999,1,0,0,0,0,0,0,0,0_0_0_0,,0/" + Piece(검) + "/" +
                           Piece(반지) + "/" + Piece(반지) + "/" + Piece(반지);
  const std::optional<OtherCharacter> read = ReadCharacterRow(Row(json::Object({
      {"Nickname", "Aria"},
      {"Class", 1},
      {"Gender", 7},
      {"Level", -3},
      {"CombatPower", -5},
      {"Ability_0", -1},
      {"HairColor", "1/0"},
      {"CurrentPet", 100000},
      {"EquipCostume", 100000},
      {"WingView", 3},
      {"EquipItemData", worn},
  })));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->gender, 0);
  EXPECT_EQ(read->level, 1);
  EXPECT_EQ(read->combatpower, 0);
  EXPECT_EQ(read->abilitys[0], 0);
  EXPECT_EQ(read->hairColor, engine::Color{});
  // The row does name a pet, so `petExist` stays true even though the code is not a known one and
  // falls back to `kNoPet`. Code that shows the pet has to look at `currentPet` as well.
  EXPECT_TRUE(read->petExist);
  EXPECT_EQ(read->currentPet, OtherCharacter::kNoPet);
  EXPECT_EQ(read->costumeCode, Look::kNoCostume);
  EXPECT_EQ(read->wingView, 0);
  // One sword in the hand and a ring on each; the rest does not read or has no place left.
  EXPECT_EQ(read->s_items, Piece(검) + "/" + Piece(반지) + "/" + Piece(반지));
}

TEST_F(OtherRows, HairColoursOutsideTheirRangeAreRefused) {
  EXPECT_EQ(TryReadHairColor("0/0.5/1"), (engine::Color{0, 0.5f, 1, 1}));
  // Covers too few and too many parts, values below 0 and above 1, and text that is no number.
  // "nan" needs its own case because number parsing accepts it and its comparisons are false, so a
  // test for "below 0 or above 1" alone would let it through.
  for (const char* stored : {"", "1/1", "1/1/1/1", "2/0/0", "-0.1/0/0", "nan/0/0", "a/b/c"})
    EXPECT_EQ(TryReadHairColor(stored), std::nullopt) << stored;
}

TEST_F(OtherRows, TheAccountIsItsReadableRows) {
  // The row with the empty nickname is dropped, so "B" becomes the second character. The family
  // name comes from the first row, as "B" has none, and the last connection is the later of the
  // two times.
  const OtherUser user = ReadOtherUser(
      "acct",
      {Row(json::Object({{"Nickname", "A"},
                         {"Class", 0},
                         {"FamilyName", "Stone"},
                         {"updatedAt", "2026-01-01T00:00:00.000Z"}})),
       Row(json::Object({{"Nickname", ""}, {"Class", 0}})),
       Row(json::Object({{"Nickname", "B"}, {"Class", 3}, {"updatedAt", "2026-03-01T00:00:00.000Z"}}))});
  EXPECT_EQ(user.indate, "acct");
  EXPECT_EQ(user.familyName, "Stone");
  ASSERT_EQ(user.otherCharacters.size(), 2u);
  EXPECT_EQ(user.otherCharacters[1].name, "B");
  EXPECT_EQ(user.lastConnection, "2026-03-01T00:00:00.000Z");
}

TEST_F(OtherRows, SkillsOutsideTheTableOrNotCastableAreSkipped) {
  const std::vector<Skill>& table = SkillTable::Of(PlayerClass::전사).skill_info;
  int active = -1, other = -1, passive = -1;
  for (const Skill& skill : table) {
    // Levels are stored under `saveKey`, so a skill without one could not be given a level in the
    // row below. The loop picks the first passive skill and the first two others; their ids are
    // used as indexes into the table later on.
    if (skill.saveKey.empty()) continue;
    if (skill.property == SkillProperty::패시브) {
      if (passive < 0) passive = skill.id;
    } else if (active < 0) {
      active = skill.id;
    } else if (other < 0) {
      other = skill.id;
    }
  }
  ASSERT_GE(active, 0);
  ASSERT_GE(other, 0);
  ASSERT_GE(passive, 0);

  json::Value row = json::Object({{"Nickname", "A"}});
  // Five above the highest level reads as 0, and `other` has no level in this row at all. With the
  // passive, the unknown id and the "X" also left out, none of the seven shortcut entries
  // survives.
  row.Set(table[active].saveKey, table[active].maxLevel + 5);
  row.Set(table[passive].saveKey, 1);
  const std::string shortcuts =
      fmt::format("{}/{}/{}/{}/X/{}/{}", active, passive, other, 9999, active, active);
  row.Set("SkillShortcuts", shortcuts);
  const OtherSkills skills = ReadSkillRow(Row(row), PlayerClass::전사);

  ASSERT_EQ(skills.skillLevels.size(), table.size());
  // A level above the table's highest reads as not learnt.
  EXPECT_EQ(skills.skillLevels[active], 0);
  EXPECT_EQ(skills.skillLevels[passive], 1);
  EXPECT_EQ(skills.ShortcutText(), "X/X/X/X/X");

  // With both skills learnt, the same shortcut text fills the first and third slots. Refused
  // entries leave an "X" where they stood instead of letting later ones move up, so a skill keeps
  // the slot its owner gave it.
  row.Set(table[active].saveKey, 1);
  row.Set(table[other].saveKey, 2);
  const OtherSkills learnt = ReadSkillRow(Row(row), PlayerClass::전사);
  ASSERT_EQ(std::ssize(learnt.shortcuts), SkillController::kSlots);
  // The passive, the unknown row and the second use of a skill are left out, and so is a sixth slot.
  EXPECT_EQ(learnt.ShortcutText(), fmt::format("{}/X/{}/X/X", active, other));
  EXPECT_EQ(NoSkills(PlayerClass::헌터).ShortcutText(), "X/X/X/X/X");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The made-up players are what a player alone meets first; every piece and skill of theirs must read, and
// the combat power they show is what the game makes of their abilities.
TEST_F(OtherRows, TheMadeUpPlayersReadWhole) {
  game.server().Operate().SeedPopulation();
  server::Database& database = game.server().service().database();
  int characters = 0, pets = 0;
  for (const auto& stored : database.Query("SELECT content FROM game_rows WHERE table_name = 'Character'")) {
    const backend::Cell row = Row(json::Parse(stored[0].AsText()));
    const std::optional<OtherCharacter> read = ReadCharacterRow(row);
    ASSERT_TRUE(read) << stored[0].AsText();
    // The reader leaves out pieces that do not read or have no place, so getting the stored text
    // back unchanged proves that every piece of this character was accepted.
    EXPECT_EQ(read->s_items, row["EquipItemData"].AsText());
    EXPECT_EQ(read->currentPet, row.Has("CurrentPet") ? row["CurrentPet"].AsInt() : OtherCharacter::kNoPet);
    EXPECT_EQ(read->combatpower, CombatPowerManager::GetCombatPower(read->abilitys)) << read->name;
    pets += read->petExist;
    ++characters;
  }
  EXPECT_GT(characters, 100);
  EXPECT_GT(pets, 30);
  for (const auto& stored : database.Query("SELECT content FROM game_rows WHERE table_name = 'Skill'")) {
    const backend::Cell row = Row(json::Parse(stored[0].AsText()));
    const std::string shortcuts = row["SkillShortcuts"].AsText();
    // The class is in the character's row; every class's table must take the shortcuts of one of them.
    bool readByAClass = false;
    for (int playerClass = 0; playerClass < kMemberCount<PlayerClass>; ++playerClass)
      readByAClass |= ReadSkillRow(row, PlayerClass{playerClass}).ShortcutText() == shortcuts;
    EXPECT_TRUE(readByAClass) << shortcuts;
  }
}

}  // namespace
}  // namespace game
