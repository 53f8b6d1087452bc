/*
 * Casts each skill that is not passive, once per class, from a fresh caster on a fresh victim, and
 * follows it until it is ready again. On the way it checks the mana cost, the buff and the flags
 * that must be cleared at the end. The hits of a cast are worked out from the damage that the
 * match has counted, and the whole map of skill ids to hits is compared with the expected one at
 * the end.
 */
#include <map>

#include "game/combat/skills/skill_manager.h"
#include "game/tables/skills/skill_db.h"
#include "pvp_fight_test.h"

namespace game {
namespace {

// One case of the suite. The distance lies within the attack reach of the class, so that strikes
// around the caster can land too.
struct ClassSkills {
  PlayerClass playerClass;
  float distance;
  // By skill id, the hits of one cast; buffs deal none. The areas strike by their ticks and blasts only.
  std::map<int, int> hits;
};

// Every skill that a fighter can cast, at level 1, on an opponent that stands still in reach.
class EveryArenaSkillTest : public PVPFightTest, public testing::WithParamInterface<ClassSkills> {};

TEST_P(EveryArenaSkillTest, CostsManaStrikesOrBuffsAndComesBack) {
  const PlayerClass playerClass = GetParam().playerClass;
  std::map<int, int> hits;
  for (const Skill& row : SkillTable::Of(playerClass).skill_info) {
    // Passives cannot be cast. A row of any other kind gets an entry in the map, so a skill added
    // to the table fails the test until its hits are listed.
    if (row.property == SkillProperty::패시브) continue;
    SCOPED_TRACE(row.id);
    // The caster is left frozen: it makes no attack of its own, and the damage counted comes from
    // the skill alone.
    PVPController& caster = Spawn(PVPTeam::RED, playerClass, 0);
    PVPController& victim = Spawn(PVPTeam::BLUE, PlayerClass::전사, GetParam().distance);
    // Enough health to outlast the strongest skill, since a fallen victim would take no further
    // hits and the count would come out short.
    SetTotals(victim, {{체력, 1'000'000}});
    // A frozen fighter is no target, so the victim is set free, but without autoCombat it neither
    // moves nor strikes back.
    victim.allStop = false;
    victim.autoCombat = false;
    caster.target = victim;
    // The match is shared by all the casts of a class, so the count starts again for each skill.
    match->enemyDamage = 0;

    PVPSKill& skill = GiveSkill(caster, row.id);
    const std::int64_t mana = caster.ability.currentMp;
    skill.Button();
    EXPECT_LT(caster.ability.currentMp, mana);
    EXPECT_FALSE(skill.available);
    const bool buff = row.property == SkillProperty::버프;
    // The buff must be in force as soon as the button is pressed, before a frame has run.
    if (buff) EXPECT_GT(caster.skillOperator.buffAbilitys[Code(row.ability)], 0);

    double first = 0;
    // Waiting for the cool-down rather than for the end of the motion gives areas and shots that
    // outlive the motion time to land their hits.
    ASSERT_TRUE(RunUntil(
        [&] {
          // Keeps the total of the first frame that shows damage as the size of one hit. This
          // holds only while no two hits land in that first frame and all hits of the skill are
          // equally strong.
          if (first == 0) first = match->enemyDamage;
          return skill.available;
        },
        90));
    // A first hit of 10 and a total of 110 make 11 hits; rounding takes up small differences. A
    // skill that dealt nothing is entered as 0 without a division.
    hits[row.id] = first > 0 ? static_cast<int>(std::lround(match->enemyDamage / first)) : 0;
    // By now a buff must have been taken back in full. For other skills this shows that they left
    // nothing behind.
    EXPECT_EQ(caster.skillOperator.buffAbilitys[Code(row.ability)], 0);
    EXPECT_TRUE(caster.skillOperator.available);
    EXPECT_FALSE(caster.skillOn || caster.rangeAttack || caster.ability.invincibility);
    // Both go before the next row, so that a leftover victim cannot be struck by the next skill.
    caster.object().Destroy();
    victim.object().Destroy();
    game.Step();
  }
  // Comparing whole maps also catches a skill that is missing from the table or new in it, not
  // just a wrong count.
  EXPECT_EQ(hits, GetParam().hits);
}

// The tests are named by their place in this list, 0 to 3, as GoogleTest allows only ASCII
// letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Classes, EveryArenaSkillTest,
                         testing::Values(ClassSkills{PlayerClass::전사,
                                                     1.8f,
                                                     {{4, 0},
                                                      {5, 1},
                                                      {6, 3},
                                                      {10, 0},
                                                      {11, 2},
                                                      {12, 9},
                                                      {16, 0},
                                                      {17, 4},
                                                      {18, 2},
                                                      {22, 0},
                                                      {23, 11},
                                                      {24, 1},
                                                      {27, 1}}},
                                         ClassSkills{PlayerClass::암살자,
                                                     1.5f,
                                                     {{4, 0},
                                                      {5, 2},
                                                      {6, 3},
                                                      {10, 0},
                                                      {11, 3},
                                                      {12, 6},
                                                      {16, 0},
                                                      {17, 2},
                                                      {18, 11},
                                                      {22, 0},
                                                      {23, 2},
                                                      {24, 5},
                                                      {27, 3}}},
                                         ClassSkills{PlayerClass::마법사,
                                                     4,
                                                     {{4, 0},
                                                      {5, 1},
                                                      {6, 3},
                                                      {10, 0},
                                                      {11, 4},
                                                      {12, 2},
                                                      {16, 0},
                                                      {17, 1},
                                                      {18, 4},
                                                      {22, 0},
                                                      {23, 1},
                                                      {24, 4},
                                                      {27, 11}}},
                                         ClassSkills{PlayerClass::헌터,
                                                     5,
                                                     {{4, 0},
                                                      {5, 1},
                                                      {6, 1},
                                                      {10, 0},
                                                      {11, 4},
                                                      {12, 4},
                                                      {16, 0},
                                                      {17, 4},
                                                      {18, 2},
                                                      {22, 0},
                                                      {23, 6},
                                                      {24, 5},
                                                      {27, 1}}}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace game
