/*
 * Spawns a fighter of each class and checks that the tables it draws on agree with what it holds:
 * the strike rows of the effect settings, the class's skill table, and the weapon rows of the item
 * table. A fighter is destroyed before the next one is spawned, so the four classes are tested
 * apart within one test.
 */
#include <set>

#include "game/social/arena/fighter_settings.h"
#include "game/social/arena/pvp_class_skills.h"
#include "game/tables/items/item_db.h"
#include "game/tables/skills/skill_db.h"
#include "pvp_fight_test.h"

namespace game {
namespace {

using ArenaContent = PVPFightTest;

// What the fighter template takes for granted of the settings and the sheets.
TEST_F(ArenaContent, EveryClassHasItsNamedEffectsTimedAndASpecialForEachLineOfWeapons) {
  const std::set<std::string> kinds{"duration", "homing", "target", "hit", "scatter"};
  int named = 0;
  for (const PlayerClass playerClass :
       {PlayerClass::전사, PlayerClass::암살자, PlayerClass::마법사, PlayerClass::헌터}) {
    SCOPED_TRACE(Code(playerClass));
    PVPController& fighter = Spawn(PVPTeam::RED, playerClass);
    const Effects& effects = fighter.skillEffects.at(Code(playerClass));
    for (const json::Value& strike : FighterSettings("effects")[effects.name].items()) {
      const std::string name = strike["name"].AsText();
      SCOPED_TRACE(name);
      EXPECT_TRUE(kinds.contains(strike["kind"].AsText()));
      EXPECT_NE(effects.attackEffect.at(strike["effect"].AsInt()), nullptr);
      EXPECT_TRUE(fighter.skillOperator.classSkills->Has(name));
      const std::string kind = strike["kind"].AsText();
      // A strike that repeats needs an interval above 0, and a homing one a lifetime besides.
      if (kind == "duration" || kind == "homing") EXPECT_GT(strike["repeatTime"].AsFloat(), 0);
      if (kind == "homing") EXPECT_GT(strike["time"].AsFloat(), 0);
      ++named;
    }
    // Every area that a fall shuts down is among them.
    EXPECT_NO_THROW(fighter.skillOperator.Skill_All_Stop());
    // Rows are found by their index.
    const std::vector<Skill>& table = SkillTable::Of(playerClass).skill_info;
    // An assertion, as the checks below index the rows directly: ids up to 27 must exist before
    // row 22 is read.
    ASSERT_GE(table.size(), 28);
    for (int id = 0; id < std::ssize(table); ++id) EXPECT_EQ(table[id].id, id);
    for (const int id : {4, 10, 16, 22}) {
      EXPECT_EQ(table[id].property, SkillProperty::버프);
      EXPECT_GT(table[id].durationValue.value, 0);
    }
    int lines = 0;
    for (const Item_info& row : ItemDB::instance().items_info) {
      // Lines count from 0 in gradeCode, so a highest code of 3 among these weapons means 4 lines,
      // and the fighter needs at least 4 special effects.
      if (row.type == Item_Type::무기 && Code(row.grade) >= 8) lines = std::max(lines, row.gradeCode + 1);
    }
    EXPECT_GE(std::ssize(fighter.specialSkillEffects), lines);
    fighter.object().Destroy();
    game.Step();
  }
  // Summed over the four classes, so that settings with no rows cannot pass by skipping the loop.
  EXPECT_GE(named, 24);
}

}  // namespace
}  // namespace game
