/*
 * Lets two fighters of the same class trade controlled blows and checks health, mana, the number
 * shown and the match's damage tallies. The usual path is to write totals with SetTotals, pin the
 * random draws where the outcome hangs on them, call Hit and compare the health lost. An attack of
 * 10000 makes a plain hit of 1000, and a rate of 500 means half. SetTotals also refills health, so
 * a wounded fighter's currentHp is lowered after it.
 */
#include "game/combat/skills/skill_manager.h"
#include "game/inventory/item_record.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/settings/setting_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/skills/skill_db.h"
#include "platform/engine/animator.h"
#include "pvp_fight_test.h"

namespace game {
namespace {

class ArenaStats : public PVPFightTest {
 protected:
  void SetUp() override {
    PVPFightTest::SetUp();
    Spawn(PVPTeam::RED, PlayerClass::전사, 0);
    Spawn(PVPTeam::BLUE, PlayerClass::전사, 1.5f);
    Release();
  }
  // What one hit of red on blue takes.
  std::int64_t Hit(const PVPSKill* skill = nullptr, float percent = 0) {
    // This is the health lost, not the number shown, and the two can differ: 967 taken against 968
    // shown. A miss gives 0.
    const std::int64_t before = blue().ability.currentHp;
    blue().ability.TakeDamage(red(), skill, percent);
    return before - blue().ability.currentHp;
  }
};

TEST_F(ArenaStats, APlainHitGoesThroughEvasionCriticalDefenceAndReduction) {
  struct Case {
    const char* about;
    int attack, critical, criticalDamage, penetration;
    int defence, reduction, evasion;
    int roll;
    std::int64_t lost;
    const char* shown;
  };
  // One roll serves both evasion and critical. Evasion dodges a roll that is not above it, so 0
  // still dodges 0, and its cap of 800 lets 801 through; a critical needs a chance strictly above
  // the roll. With attack 10 a plain hit is 1, and critical damage of 1500 makes it 2.5; halves go
  // to the even neighbour, hence 2, and 4 for 3.5. Reduction stops at 80 %, so 1000 becomes 200,
  // and 1 becomes 0.2, which takes nothing.
  const Case cases[] = {
      {"defence 1000", 10000, 0, 0, 0, 1000, 0, 0, 1000, 967, "default 968"},
      {"no defence", 10000, 0, 0, 0, 0, 0, 0, 1000, 1000, "default 1000"},
      {"penetration at its cap", 10000, 0, 0, 2000, 1000, 0, 0, 1000, 993, "default 993"},
      {"no evasion still misses a roll of 0", 10000, 0, 0, 0, 0, 0, 0, 0, 0, "playerDefault 회피"},
      {"evasion is capped", 10000, 0, 0, 0, 0, 0, 5000, 800, 0, "playerDefault 회피"},
      {"beyond the cap", 10000, 0, 0, 0, 0, 0, 5000, 801, 1000, "default 1000"},
      {"2.5 rounds down", 10, 1001, 1500, 0, 0, 0, 0, 1000, 2, "critical 2"},
      {"3.5 rounds up", 10, 1001, 2500, 0, 0, 0, 0, 1000, 4, "critical 4"},
      {"a chance of 1000 fails a roll of 1000", 10, 1000, 2500, 0, 0, 0, 0, 1000, 1, "default 1"},
      {"at least 1 before reduction", 1, 0, 0, 0, 0, 0, 0, 1000, 1, "default 1"},
      {"reduction is capped", 10000, 0, 0, 0, 0, 5000, 0, 1000, 200, "default 200"},
      {"the cap can leave nothing", 1, 0, 0, 0, 0, 5000, 0, 1000, 0, "default 0"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.about);
    SetTotals(red(), {{공격력, test.attack},
                      {치명확률, test.critical},
                      {치명공격력, test.criticalDamage},
                      {방어관통력, test.penetration}});
    SetTotals(blue(),
              {{체력, 100'000}, {방어력, test.defence}, {피해감소, test.reduction}, {회피율, test.evasion}});
    FixRolls(test.roll);
    match->enemyDamage = 0;
    EXPECT_EQ(Hit(), test.lost);
    EXPECT_EQ(LastNumber(), test.shown);
    // A hit counts towards the time-out even when it takes nothing; a miss does not.
    if (std::string_view(test.shown).starts_with("player")) {
      EXPECT_EQ(match->enemyDamage, 0);
    } else {
      // The last row takes no health and must still raise the tally, so the tally cannot be a sum
      // of health lost.
      EXPECT_GT(match->enemyDamage, 0);
      EXPECT_GE(match->enemyDamage, static_cast<double>(test.lost));
    }
  }
  EXPECT_EQ(match->playerDamage, 0);
}

// A buff's chance is a percentage in single precision: 0.7 counts as 7 per mille, though in double precision
// 0.7f times 10 falls just short of 7.
TEST_F(ArenaStats, BuffChancesOfEvasionAndCriticalHitsCountInSinglePrecision) {
  struct Case {
    const char* about;
    SkillAbility kind;
    int roll;
    std::int64_t lost;
    const char* shown;
  };
  const Case cases[] = {
      {"evasion of 7 dodges a roll of 7", SkillAbility::회피율, 7, 0, "playerDefault 회피"},
      {"but not one of 8", SkillAbility::회피율, 8, 1000, "default 1000"},
      {"a critical chance of 7 beats a roll of 6", SkillAbility::치명확률, 6, 1500, "critical 1500"},
      {"but not one of 7", SkillAbility::치명확률, 7, 1000, "default 1000"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.about);
    SetTotals(red(), {{공격력, 10000}, {치명공격력, 500}});
    SetTotals(blue(), {{체력, 100'000}});
    red().skillOperator.buffAbilitys = {};
    blue().skillOperator.buffAbilitys = {};
    // Evasion belongs to the fighter who is hit, the critical chance to the one who strikes. Both
    // sets of buffs are cleared first, or the row before would leak into this one.
    PVPController& holder = test.kind == SkillAbility::회피율 ? blue() : red();
    holder.skillOperator.buffAbilitys[Code(test.kind)] = 0.7f;
    FixRolls(test.roll);
    EXPECT_EQ(Hit(), test.lost);
    EXPECT_EQ(LastNumber(), test.shown);
  }
}

TEST_F(ArenaStats, SkillsScaleTheHitAndTheLowHealthBaseStartsAtFortyPercent) {
  SetTotals(red(), {{공격력, 10000}, {스킬데미지, 500}});
  SetTotals(blue(), {{체력, 100'000}});
  // Half moon, grade 1: its value at level 1 is a percentage of the plain hit; skill damage adds half.
  const PVPSKill& slash = GiveSkill(red(), 5, 1);
  const float percent = SkillManager::GetAbilityValue(slash.info, 1).value_Float;
  const double expected = 1000 * (percent * 0.01);
  EXPECT_EQ(Hit(&slash), static_cast<std::int64_t>(expected + expected * 0.5));
  // A weapon's special gives its own share, a plain hit none.
  EXPECT_EQ(Hit(nullptr, 300), 4500);
  // A share of 300 is three plain hits, 3000, plus half for skill damage. A negative share falls
  // back to the plain 1000, without that half.
  EXPECT_EQ(Hit(nullptr, -1), 1000);

  // Only warriors and hunters gain a quarter more on skills of the fourth grade and above.
  const PVPSKill& heaven = GiveSkill(red(), 27, 1);
  const float high = SkillManager::GetAbilityValue(heaven.info, 1).value_Float;
  const double raw = 1000 * (high * 0.01);
  EXPECT_EQ(Hit(&heaven), static_cast<std::int64_t>((raw + raw * 0.5) * 1.26));

  // The executioner's passive adds to the base against the wounded.
  std::vector<int> levels(SkillTable::Of(PlayerClass::전사).skill_info.size());
  levels.at(20) = 1;
  red().skillOperator.LoadSkills("", levels, nullptr);
  // If the passive added nothing, the hits on either side of the limit would look alike, so the
  // test stops here.
  ASSERT_GT(red().ability.totalUnder40Damage, red().ability.totalDamage);
  // Full health is 100,000, so the limit lies at 40,000 and itself counts as wounded; one point
  // more still takes the plain 1000. That first hit lowers health, so it is set again for the
  // second.
  blue().ability.currentHp = 40'001;
  EXPECT_EQ(Hit(), 1000);
  blue().ability.currentHp = 40'000;
  EXPECT_EQ(Hit(), red().ability.totalUnder40Damage / 10);
}

TEST_F(ArenaStats, HealingGivesHalfAndManaCostsAFifthOfWhatIsAsked) {
  blue().ability.currentHp = 500;
  blue().ability.HP_Recovery(101);
  EXPECT_EQ(blue().ability.currentHp, 550);
  blue().ability.HP_Recovery(10'000);
  EXPECT_EQ(blue().ability.currentHp, 1000);

  // Life steal of a whole hit heals half of it; of a hit of 1, nothing.
  SetTotals(red(), {{흡혈, 1000}, {공격력, 10}});
  red().ability.currentHp = 500;
  Hit();
  EXPECT_EQ(red().ability.currentHp, 500);
  SetTotals(red(), {{흡혈, 1000}, {공격력, 1000}});
  red().ability.currentHp = 500;
  Hit();
  EXPECT_EQ(red().ability.currentHp, 550);

  PVPAbility& mana = red().ability;
  // What is compared with the mana left is the amount asked, not the fifth that is paid: 1000 out
  // of 1000 is refused although it would cost 200.
  EXPECT_FALSE(mana.MP_Consume(1000));
  EXPECT_EQ(mana.currentMp, 1000);
  SetTotals(red(), {{마나소모, 500}});
  EXPECT_TRUE(mana.MP_Consume(999));
  // A fifth of 999 is 199.8; the rate of 500 halves it to 99.9, of which 99 are paid.
  EXPECT_EQ(mana.currentMp, 1000 - 99);
  // A cost in health must leave some over, so asking for all of it is refused. The 100 is then
  // taken in full from the 1000 that SetTotals restored.
  EXPECT_FALSE(mana.HP_Consume(mana.currentHp));
  EXPECT_TRUE(mana.HP_Consume(100));
  EXPECT_EQ(mana.currentHp, 900);
}

TEST_F(ArenaStats, RegenerationRunsOnlyWhileTheFightDoes) {
  blue().allStop = true;
  red().ability.currentHp = 500;
  red().ability.currentMp = 500;
  red().allStop = true;
  game.Wait(5.1);
  EXPECT_EQ(red().ability.currentHp, 500);
  // Clearing allStop is not enough: without autoCombat, health stays at 500 through another five
  // seconds.
  red().allStop = false;
  red().autoCombat = false;
  game.Wait(5);
  EXPECT_EQ(red().ability.currentHp, 500);
  red().autoCombat = true;
  SetTotals(red(), {{체력회복, 500}, {마나회복, 1000}});
  red().ability.currentHp = 500;
  red().ability.currentMp = 500;
  game.Wait(5);
  // 2 % of 1000, and half again; healing gives half.
  EXPECT_EQ(red().ability.currentHp, 515);
  // Mana is not halved: 2 % of 1000 is 20, and the bonus of 1000 doubles it to 40.
  EXPECT_EQ(red().ability.currentMp, 540);
}

TEST_F(ArenaStats, AFallenFighterReadsOneShowsNothingAndStopsAfterThreeSeconds) {
  SetTotals(red(), {{공격력, 10000}});
  blue().ability.invincibility = true;
  Hit();
  EXPECT_EQ(LastNumber(), "playerDefault 무적");
  EXPECT_EQ(blue().ability.currentHp, 1000);
  blue().ability.invincibility = false;

  Hit();
  EXPECT_TRUE(blue().deathOn);
  EXPECT_TRUE(blue().allStop);
  // Health is held at 1 after the fatal blow, so currentHp alone does not tell that a fighter is
  // dead; deathOn does. The bar reads 0 all the same.
  EXPECT_EQ(blue().ability.currentHp, 1);
  EXPECT_TRUE(GameSystem::instance().touchLock.active());
  game.Wait(0.5);
  EXPECT_EQ(game.Text("pvpHud/blue/health/t_Value"), "0 / 1000");
  EXPECT_TRUE(blue().anim.InState("Death"));

  // The dead neither take hits nor deal them.
  match->enemyDamage = 0;
  Hit();
  // With health given back, it is death and not a lack of health that stops the blow.
  blue().ability.currentHp = 500;
  red().ability.TakeDamage(blue(), nullptr, 0);
  EXPECT_EQ(red().ability.currentHp, 1000);
  EXPECT_EQ(match->enemyDamage, 0);

  // Together with the half second above this makes 3.1 seconds, just past the three for which
  // touch stays locked.
  game.Wait(2.6);
  EXPECT_FALSE(GameSystem::instance().touchLock.active());
}

TEST_F(ArenaStats, AWeaponOfTheHighestGradesSetsOffItsSpecialOnceInTenHits) {
  const std::vector<Item_info>& items = ItemDB::instance().items_info;
  const auto weapon = [&](int grade) {
    // The row's index doubles as the item's code, which weaponCode is compared with below.
    return std::ranges::find_if(items,
                                [grade](const Item_info& row) {
                                  return row.type == Item_Type::무기 && row.part == ItemPart::무기 &&
                                         Code(row.grade) == grade && row.gradeCode == 2;
                                }) -
           items.begin();
  };
  const auto wield = [&](std::ptrdiff_t code) {
    red().CharacterViewSet(0, fmt::format("{},1,0,0,0,0,0,0,0,1_1_1_1,,0", code), 0, -1, 0, 0, {});
  };
  SetTotals(blue(), {{체력, 1'000'000}});
  engine::Object& special = *red().specialSkillEffects.at(2);

  wield(weapon(7));
  // The winning draw is pinned for the lower grade too, so that the grade alone keeps the special
  // away.
  game.app().random().Fix(0, 10, 0);
  Hit();
  EXPECT_FALSE(special.active());
  wield(weapon(8));
  EXPECT_EQ(red().weaponCode, weapon(8));
  game.app().random().Fix(0, 10, 1);
  Hit();
  EXPECT_FALSE(special.active());
  game.app().random().Fix(0, 10, 0);
  Hit();
  EXPECT_TRUE(special.active());
  // Its own hits are no plain hits, and set off nothing.
  const std::int64_t before = blue().ability.currentHp;
  // The draw is still pinned to 0, so if the special's own hits counted as plain ones, they would
  // set it off again.
  game.Wait(0.3);
  EXPECT_EQ(before - blue().ability.currentHp, 30);
}

}  // namespace
}  // namespace game
