/*
 * Exercises a fighter's health and mana: what a hit takes, what spending and recovery may do, and
 * what follows death. The fixture starts fighters with 1000 of both, SetTotal writes a single
 * ability, and FixPerMille fixes the roll, so the results can be worked out by hand. The later
 * tests add game time, because a run's end and a revival come some time after the call.
 */
#include "fight_test.h"
#include "game/combat/skills/skill_operator.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/settings/setting_manager.h"
#include "game/shell/widgets/soft_bar.h"
#include "platform/engine/animator.h"

namespace game {
namespace {

using FighterStats = FightTest;

TEST_F(FighterStats, AnEnemyHitGoesThroughEvasionCriticalDefenceAndReduction) {
  struct Case {
    double damage;
    int critical, penetration, defence, reduction, evasion, roll;
    int lost;
    const char* shown;
  };
  // A roll up to the chance succeeds, so 500 is critical and 501 is not. Halves go to the even
  // number: 7.5 becomes 8 and 4.5 becomes 4. Reduction and evasion stop at 800 per mille: 102 x
  // 0.2 leaves 20, and a roll of 801 hits in spite of evasion 2000. A roll of 0 evades even with
  // no evasion.
  const Case cases[] = {
      {5, 500, 0, 0, 0, 0, 500, 8, "playerCritical 8"},
      {3, 500, 0, 0, 0, 0, 500, 4, "playerCritical 4"},
      {3, 500, 0, 0, 0, 0, 501, 3, "playerDefault 3"},
      {311, 0, 0, 1000, 0, 0, 1, 300, "playerDefault 301"},
      {311, 0, 1000, 1000, 0, 0, 1, 311, "playerDefault 311"},
      {102, 0, 0, 0, 5000, 0, 1, 20, "playerDefault 20"},
      {0.9, 0, 0, 0, 0, 0, 1, 0, "playerDefault 방어"},
      {50, 0, 0, 0, 0, 0, 0, 0, "playerDefault 회피"},
      {50, 0, 0, 0, 0, 2000, 800, 0, "playerDefault 회피"},
      {50, 0, 0, 0, 0, 2000, 801, 50, "playerDefault 50"},
  };
  EnemyController& enemy = AddEnemy({0, 0, 2});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.shown);
    enemy.info->damage = test.damage;
    enemy.info->critical = test.critical;
    enemy.info->penetration = test.penetration;
    // Setting a total also refills the fighter, so each row starts again from 1000 health.
    SetTotal(방어력, test.defence);
    SetTotal(피해감소, test.reduction);
    SetTotal(회피율, test.evasion);
    FixPerMille(test.roll);
    ability().TakeDamage(enemy);
    EXPECT_EQ(1000 - ability().currentHp, test.lost);
    EXPECT_EQ(LastNumber(), test.shown);
  }
  EXPECT_EQ(game.Text("hud/status/vitals/health/t_Value"), "949 / 1000");

  ability().invincibility = true;
  ability().TakeDamage(enemy);
  EXPECT_EQ(LastNumber(), "playerDefault 무적");
  SettingManager::instance().graphicSetting.damageFloating_level = 1;
  ability().invincibility = false;
  // The setting hides the number but not the harm: health falls from 950 to 900, and the last
  // number is still the one from the invincible hit.
  ability().TakeDamage(enemy);
  EXPECT_EQ(ability().currentHp, 900);
  EXPECT_EQ(LastNumber(), "playerDefault 무적");
}

TEST_F(FighterStats, BuffsProtectOnlyThePlayerAndTheCompanionsReductionHasNoCap) {
  AddCompanion();
  EnemyController& enemy = AddEnemy({0, 0, 2});
  enemy.info->damage = 101;
  Buff(SkillAbility::피해감소) = 50;
  ability().TakeDamage(enemy);
  soldier().ability.TakeDamage(enemy);
  // The buff of 50 % turns 101 into 50 for the player, while the companion loses the full 101.
  EXPECT_EQ(ability().currentHp, 950);
  EXPECT_EQ(soldier().ability.currentHp, 899);

  // A reduction of 1000 per mille takes away the whole hit; the player's would have stopped at
  // 800.
  SetTotal(피해감소, 1000, soldier().ability);
  soldier().ability.TakeDamage(enemy);
  EXPECT_EQ(soldier().ability.currentHp, 1000);
}

TEST_F(FighterStats, SpendingNeedsMoreThanTheFullCostAndNeverAddsMana) {
  SetTotal(마나소모, 500);
  // The check uses the full cost and the payment the reduced one. A cost of 1000 is refused with
  // 1000 mana although only 500 would be taken, and a cost of 101 takes 50.
  EXPECT_FALSE(ability().MP_Consume(1000));
  EXPECT_TRUE(ability().MP_Consume(101));
  EXPECT_EQ(ability().currentMp, 950);
  // At three times the cost the reduction would turn the payment negative; it has to end at zero.
  SetTotal(마나소모, 3000);
  EXPECT_TRUE(ability().MP_Consume(100));
  EXPECT_EQ(ability().currentMp, 1000);
  EXPECT_FALSE(ability().HP_Consume(1000));
  EXPECT_TRUE(ability().HP_Consume(999));
  // Adding this to the 1 health left would overflow 64 bits, so the recovery must be limited
  // without forming that sum.
  ability().HP_Recovery(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ability().currentHp, 1000);
}

TEST_F(FighterStats, HealthAndManaReturnEveryFiveSeconds) {
  SetTotal(체력회복, 500);
  ability().currentHp = ability().currentMp = 100;
  game.Wait(10);
  // Two rounds fit into 10 s. Each returns 2 % of the maximum, 20, and the bonus of 500 per mille
  // makes that 30 for health.
  EXPECT_EQ(ability().currentHp, 160);
  EXPECT_EQ(ability().currentMp, 140);
}

TEST_F(FighterStats, TheDamageBasesAddPassivesToTheTotals) {
  SkillOperator::instance().skillAbilitys[Code(SkillAbility::피해량)] = 0.5f;
  SkillOperator::instance().skillAbilitys[Code(SkillAbility::체력40이하추가피해)] = 0.25f;
  SetTotal(일반마물데미지, 1000);
  SetTotal(보스데미지, 2000);
  EnemyController& normal = AddEnemy({0, 0, 2}, 10000);
  EnemyController& boss = AddEnemy({0, 0, 3}, 10000, true);
  // The bonuses are added before they multiply the attack of 100: 1 + 0.5 + 1 gives 250, and the
  // boss's 2 gives 350. At exactly 40 % health the further 0.25 already counts.
  EXPECT_NEAR(Hit(normal), 250, 0.01);
  EXPECT_NEAR(Hit(boss), 350, 0.01);
  normal.currentHp = boss.currentHp = 4000;
  EXPECT_NEAR(Hit(normal), 275, 0.01);
  EXPECT_NEAR(Hit(boss), 375, 0.01);
}

TEST_F(FighterStats, DeathInAModeEndsTheRunAndOnlyScoredModesLeaveThePlayerDown) {
  EnemyController& enemy = AddEnemy({0, 0, 2});
  enemy.info->damage = 1e30;
  for (const DungeonType type : {DungeonType::천공의탑, DungeonType::길드대전}) {
    NotedRun& run = EnterMode(type);
    ability().TakeDamage(enemy);
    // A fallen player keeps 1 health in the field while the bar shows none, so deathOn and not the
    // number tells that the fight is lost.
    EXPECT_EQ(ability().currentHp, 1);
    EXPECT_EQ(ability().healthBar.mainBar.fill, 0);
    EXPECT_EQ(LastToast(), "쓰러졌습니다.");
    EXPECT_TRUE(run.fell && !run.ended);
    game.Wait(2.1);
    EXPECT_TRUE(run.ended);
    EXPECT_FALSE(game.Visible("death") || game.Visible("touchLock"));
    EXPECT_EQ(player().deathOn, type == DungeonType::길드대전);
  }
}

TEST_F(FighterStats, ARevivalInPlaceReleasesThePlayerOnlyWhenTheCoverHasGone) {
  EnemyController& enemy = AddEnemy({0, 0, 2});
  enemy.info->damage = 5000;
  ability().TakeDamage(enemy);
  // Neither recovery nor an attack may work for a player who is down.
  ability().HP_Recovery(500);
  EXPECT_EQ(Hit(enemy), 0);
  EXPECT_EQ(ability().currentHp, 1);

  GameSystem::instance().Resurrection(false, 0.3f);
  game.Wait(0.35);
  // The call asks for 0.3 of the maximum, so 300 is back first; control follows only after the
  // cover has gone.
  EXPECT_EQ(ability().currentHp, 300);
  EXPECT_TRUE(player().deathOn);
  game.Wait(0.2);
  EXPECT_FALSE(player().deathOn || player().allStop || soldier().allStop || game.Visible("touchLock"));
  EXPECT_TRUE(player().anim.InState("Idle"));
}

}  // namespace
}  // namespace game
