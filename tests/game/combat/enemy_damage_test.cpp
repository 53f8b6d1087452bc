/*
 * Checks what a blow takes from an enemy and what a kill pays out. The tests build on FightTest:
 * SetTotal and Buff shape the fighter, FixPerMille and Random::Fix script the rolls, Hit returns
 * the health lost and Kill forces a death. Expected numbers start from the fixture's 100 attack,
 * so 150 means one and a half plain blows. KillRewards adds Drops, which counts the pieces a kill
 * puts in the bag, and the mode tests read a NotedRun to see what the active mode was told.
 * Scripted rolls are shared state, so a helper that clears them has to run before any extra Fix.
 */
#include "driver/pieces.h"
#include "fight_test.h"
#include "game/characters/buffs/buff_coupon_manager.h"
#include "game/characters/level/level_system.h"
#include "game/combat/enemies/enemy_health_bar.h"
#include "game/combat/skills/skill_item.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/skills/skill_operator.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/progression/quests/repeat_quest_manager.h"
#include "game/shell/hub/drop_alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/tables/items/item_db.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "platform/engine/animator.h"

namespace game {
namespace {

using EnemyDamage = FightTest;

TEST_F(EnemyDamage, AHitGoesThroughSkillShareCriticalAndDefence) {
  struct Case {
    float percent;
    int skillDamage, critical, penetration;
    std::int64_t defence;
    int roll;
    double dealt;
  };
  // Skill damage counts only with a percent: 100 * 2.5 * 1.5 = 375. A critical chance of 1000
  // succeeds on a roll of 999 but not on 1000, and adds 80 percent. Defence 30000 halves the blow.
  // So does 60000 with 500 penetration, and 600000 with 5000, where 30000 still counts:
  // penetration stops at 95 percent. Enormous defence still lets 1 through.
  const Case cases[] = {
      {0, 500, 0, 0, 0, 0, 100},      {250, 500, 0, 0, 0, 0, 375},       {0, 0, 1000, 0, 0, 999, 180},
      {0, 0, 1000, 0, 0, 1000, 100},  {0, 0, 0, 0, 30000, 0, 50},        {0, 0, 0, 500, 60000, 0, 50},
      {0, 0, 0, 5000, 600000, 0, 50}, {0, 0, 0, 0, 1'000'000'000, 0, 1},
  };
  EnemyController& enemy = AddEnemy({0, 0, 2});
  SetTotal(치명공격력, 800);
  for (const Case& test : cases) {
    SetTotal(스킬데미지, test.skillDamage);
    SetTotal(치명확률, test.critical);
    SetTotal(방어관통력, test.penetration);
    enemy.info->def = test.defence;
    FixPerMille(test.roll);
    // The enemy is not healed between rows. Hit compares health before and after, and 1e6 outlasts
    // them all. The row index is printed on failure.
    EXPECT_NEAR(Hit(enemy, ability(), test.percent), test.dealt, 0.01) << &test - cases;
    EXPECT_EQ(LastNumber().starts_with("critical"), test.dealt == 180);
  }
}

TEST_F(EnemyDamage, BuffsAndLifestealGoByWhomTheEnemyFights) {
  AddCompanion();
  EnemyController& mine = AddEnemy({0, 0, 2});
  EnemyController& theirs = AddEnemy({0, 0, -3});
  Ability& companion = soldier().ability;
  // The buff is in percent and the roll per mille: 100 makes a roll of 999 critical, and a
  // critical blow then doubles 100 to 200. The striker makes no difference, as the first enemy
  // takes 200 from both fighters and the second 100 from both.
  Buff(SkillAbility::치명확률) = 100;
  SetTotal(치명공격력, 1000);
  FixPerMille(999);
  EXPECT_NEAR(Hit(mine), 200, 0.01);
  EXPECT_NEAR(Hit(mine, companion), 200, 0.01);
  EXPECT_NEAR(Hit(theirs, companion), 100, 0.01);
  EXPECT_NEAR(Hit(theirs), 100, 0.01);

  SetTotal(흡혈, 100);
  // Set after SetTotal, which refills the bars and would overwrite the 10.
  ability().currentHp = 10;
  Hit(mine);
  EXPECT_EQ(ability().currentHp, 10);
  // Lifesteal needs the enemy to be the player's target. The same blow of 200 healed nothing
  // before this line; now 100 per mille of it gives 20, so 10 becomes 30.
  player().target = mine;
  Hit(mine);
  EXPECT_EQ(ability().currentHp, 30);

  SetTotal(흡혈, 1000, companion);
  companion.currentHp = 10;
  // Also set after SetTotal, because that calls SetDamage. The absurd damage shows that healing
  // stops at maxHp.
  companion.totalDamage = 1e30;
  soldier().target = theirs;
  Hit(theirs, companion);
  EXPECT_EQ(companion.currentHp, companion.maxHp);
}

TEST_F(EnemyDamage, ExtraDamageAndTheScrollSpecialMultiplyAndOnlyABossFillsTheBossBar) {
  EnemyController& normal = AddEnemy({0, 0, 2});
  EnemyController& boss = AddEnemy({0, 0, 3}, 1000, true);
  SkillOperator::instance().skillAbilitys[Code(SkillAbility::추가데미지150)] = 100;
  ability().scrollSpecialBossDamageProbability = 100;
  // 99 is the highest roll below the two values of 100 set above. Extra damage turns 100 into 150,
  // and the scroll special then triples that to 450 on the boss, leaving 550 of 1000, or 55%.
  FixPerMille(99);
  EXPECT_EQ(Hit(normal), 150);
  EXPECT_FALSE(game.Visible("hud/enemyBars/boss"));
  EXPECT_EQ(Hit(boss), 450);
  EXPECT_EQ(LastNumber(), "ScrollSpecial 450");
  EXPECT_TRUE(game.Visible("hud/enemyBars/boss"));
  EXPECT_EQ(game.Text("hud/enemyBars/boss/t_Percent"), "55%");
}

TEST_F(EnemyDamage, ASlowLastsThreeSecondsFromTheNewestHitAndNeverRunsBackwards) {
  EnemyController& enemy = AddEnemy({0, 0, 2});
  // 1500 per mille would give a speed of -0.5; the animator stops at 0 instead.
  SetTotal(슬로우, 1500);
  Hit(enemy);
  EXPECT_EQ(enemy.anim->speed, 0);
  game.Wait(2);
  SetTotal(슬로우, 250);
  Hit(enemy);
  // This is 4.9 seconds after the first hit but only 2.9 after the second. Had the first slow's
  // end still counted, the speed would be back at 1 by now.
  game.Wait(2.9);
  EXPECT_FLOAT_EQ(enemy.anim->speed, 0.75f);
  game.Wait(0.2);
  EXPECT_EQ(enemy.anim->speed, 1);
}

TEST_F(EnemyDamage, AnIllusionOnlyScoresAndStandsFirm) {
  NotedRun& run = EnterMode(DungeonType::허상의결계);
  EnemyController& normal = AddEnemy({0, 0, 2}, 500);
  EnemyController& illusion = AddEnemy({2, 0, 0}, 50);
  illusion.isIllusionMonster = true;
  // The half unit of knock-back moves the normal enemy from 2 to 2.5 while the illusion stays at
  // 2. The mode's 100 comes from the illusion alone, and its 50 health survives a blow twice that
  // size.
  for (EnemyController* enemy : {&normal, &illusion}) enemy->TakeDamage(ability(), nullptr, 0, 0.5f);
  EXPECT_EQ(run.damage, 100);
  EXPECT_EQ(illusion.currentHp, 50);
  EXPECT_FLOAT_EQ(engine::Distance(PositionOf(illusion), PositionOf(player())), 2);
  EXPECT_FLOAT_EQ(engine::Distance(PositionOf(normal), PositionOf(player())), 2.5f);
}

TEST_F(EnemyDamage, OnlyAPlainHitWithATopWeaponSetsOffItsSpecial) {
  // Enough health to outlast blows struck with high-grade weapons.
  EnemyController& enemy = AddEnemy({0, 0, 2}, 1e15);
  const engine::Object& special = *player().specialSkillEffects.at(1);
  game.app().random().Fix(0, 10, 0);
  InventoryManager::instance().Equip(driver::GivePiece(Detail_Type::검, ItemGrade::SSR, 1), true, false);
  Hit(enemy);
  InventoryManager::instance().Equip(driver::GivePiece(Detail_Type::검, ItemGrade::SSS, 1), true, false);
  // The grade is now high enough, but a percent of 50 makes this a skill hit, so the effect must
  // stay off. The check below covers this hit and the SSR one.
  Hit(enemy, ability(), 50);
  EXPECT_FALSE(special.active());
  Hit(enemy);
  EXPECT_TRUE(special.active());
}

class HunterDamage : public FightTest {
  void SetUp() override { Enter(PlayerClass::헌터); }
};

TEST_F(HunterDamage, LateSkillsHitHarderAmongCrowds) {
  const auto hitWith = [this](int grade) {
    const Skill_Item& entry = *SkillManager::instance().all_SkillList.at(5);
    // This writes to the shared skill entry, so each call sets both grade and value again.
    entry.skill_Info.grade = grade;
    entry.skill_Info.abilityValue = {101, 0};
    EnemyController& enemy = AddEnemy({0, 0, 2}, 1000);
    // The 900 leaves no trace in the result: the blow is 101 percent of 100 attack, taken from the
    // entry's abilityValue.
    enemy.TakeDamage(ability(), &entry, 900, 0);
    return 1000 - enemy.currentHp;
  };
  EXPECT_NEAR(hitWith(4), 101, 0.01);
  EnterMode(DungeonType::길드대전);
  EXPECT_NEAR(hitWith(3), 101, 0.01);
  // It takes both the mode and grade 4: grade 3 in this mode and grade 4 outside it stay at 101.
  EXPECT_EQ(hitWith(4), 127);
}

class KillRewards : public FightTest {
 protected:
  static InventoryManager& bag() { return InventoryManager::instance(); }
  static std::string LastLine() {
    // New lines arrive at the end of the list, so the highest index holds the latest one.
    return GameSystem::instance().dropAlertManager->dropAlerts[DropAlertManager::kLines - 1].dropText.text;
  }
  // How many pieces a kill adds when the drop roll is `roll`.
  int Drops(int roll, ItemGrade grade = ItemGrade::C, bool lucky = false) {
    EnemyController& enemy = AddEnemy({0, 0, 2});
    enemy.info->dropItemGrade = grade;
    const std::size_t before = bag().items.size();
    FixPerMille(roll);
    // Must follow FixPerMille, which clears the script. A 0 makes the drop lucky, a 1 does not.
    game.app().random().Fix(0, 101, lucky ? 0 : 1);
    Kill(enemy);
    return static_cast<int>(bag().items.size() - before);
  }
};

TEST_F(KillRewards, ExperienceIsPaidOnceWithThePlayersBonusWhoeverKilled) {
  AddCompanion();
  SetTotal(경험치증가, 500);
  BuffCouponManager::instance().expCouponOn = true;
  EnemyController& enemy = AddEnemy({0, 0, 2}, 10);
  enemy.info->getExp = 3;
  // 3 experience with a bonus of 500 would be 4.5, and the coupon brings it to 8. The companion's
  // blow kills; the player's second one lands on a dead enemy and must not pay again.
  const std::int64_t before = LevelSystem::instance().exp;
  Hit(enemy, soldier().ability);
  Hit(enemy);
  EXPECT_EQ(LevelSystem::instance().exp - before, 8);
}

TEST_F(KillRewards, TheDropChanceFollowsTheTotalAndTheCouponUpToAHalf) {
  // With no bonus the limit is 20 per mille, so 19 is the last roll that drops. Coupon and total
  // raise it to 50, and a total of 1'000'000 stops at 500.
  EXPECT_EQ(Drops(19), 1);
  EXPECT_EQ(Drops(20), 0);
  BuffCouponManager::instance().dropCouponOn = true;
  SetTotal(드랍율증가, 1050);
  EXPECT_EQ(Drops(49), 1);
  EXPECT_EQ(Drops(50), 0);
  SetTotal(드랍율증가, 1'000'000);
  EXPECT_EQ(Drops(499), 1);
  EXPECT_EQ(Drops(500), 0);
}

TEST_F(KillRewards, ALuckyDropIsOneGradeHigherUpToTheLastAndAFullBagLosesIt) {
  // An assertion, because back() is the new piece only if one was really added.
  ASSERT_EQ(Drops(10, ItemGrade::B, true), 1);
  EXPECT_EQ(bag().items.back()->item_Info->grade, ItemGrade::A);
  ASSERT_EQ(Drops(10, ItemGrade::SSS, true), 1);
  EXPECT_EQ(bag().items.back()->item_Info->grade, ItemGrade::SSS);
  // Fills the bag to its limit, so that a roll of 10, which dropped a piece above, adds nothing.
  bag().ItemAdd_Code(0, bag().GetInventoryLimit(), false);
  EXPECT_EQ(Drops(10), 0);
}

TEST_F(KillRewards, RareRollsGrantARiceCakeAndAGoldBox) {
  game.app().random().ClearScript();
  // Zeros replace the 1799 and 999 with which the fixture keeps these two rolls from succeeding.
  game.app().random().Fix(0, 1800, 0);
  game.app().random().Fix(0, 1000, 0);
  Kill(AddEnemy({0, 0, 2}));
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::떡국), 1);
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::골드상자), 1);
  EXPECT_EQ(LastLine(), "골드 상자를 획득했습니다");
}

TEST_F(KillRewards, ATokenIsNamedOnlyWhenThereWasOneToGrant) {
  Drops(4);
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::일반큐브조각), 1);
  EXPECT_THAT(LastLine(), testing::EndsWith("토큰 획득"));

  // A marker line. With no current repeat quest a roll of 4 grants no token, so the marker must
  // still be the latest line.
  GameSystem::instance().dropAlertManager->Alert("없음");
  RepeatQuestManager::instance().currentQuestCode = -1;
  Drops(4);
  EXPECT_EQ(LastLine(), "없음");
}

TEST_F(KillRewards, OneKillCanEndTheRepeatMissionAndWinATokenButAModesKillsDoNotCount) {
  RepeatQuestManager& repeat = RepeatQuestManager::instance();
  // One kill short of the condition. The kill finishes the mission and resets the count to 0, and
  // the fragments come to 2, one more than the roll of 4 gives by itself.
  repeat.currentValue = repeat.conditionValue - 1;
  Drops(4);
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::일반큐브조각), 2);
  const auto& lines = GameSystem::instance().dropAlertManager->dropAlerts;
  const std::string mission = Localize("Quest623");
  EXPECT_EQ(lines[DropAlertManager::kLines - 3].dropText.text, mission);
  EXPECT_EQ(lines[DropAlertManager::kLines - 2].dropText.text, mission);
  EXPECT_EQ(LastLine(), Localize("Enemy_101", Localize("일반 토큰")));
  EXPECT_EQ(repeat.currentValue, 0);

  EnterMode(DungeonType::천공의탑);
  Kill(AddEnemy({0, 0, 2}, 10, true));
  EXPECT_EQ(repeat.currentValue, 0);
}

TEST_F(KillRewards, AnErrorWhilePayingIsLoggedAndTheEnemyStillDies) {
  EnemyController& enemy = AddEnemy({0, 0, 2});
  // An id of -1 makes the payout fail. The death must still run its course: the enemy leaves
  // UseList at once and is alive again within 5.1 seconds.
  enemy.info->id = -1;
  const std::size_t lines = game.log().size();
  Kill(enemy);
  EXPECT_GT(game.log().size(), lines);
  EXPECT_TRUE(spawner().UseList.empty());
  game.Wait(5.1);
  EXPECT_FALSE(enemy.death);
}

TEST_F(KillRewards, TheFarmingFieldPaysMaterialsAndItsGuardianLeavesGoldAndOpals) {
  NotedRun& run = EnterMode(DungeonType::파밍필드);
  FarmingFieldManager& farm = FarmingFieldManager::instance();
  farm.currentStage = 2050;
  farm.material2x = true;
  engine::Random& random = game.app().random();
  const auto killWith = [&](int materialRoll, int gradeRoll) {
    random.ClearScript();
    // The top roll keeps pieces from dropping, so these kills show materials and experience only.
    random.Fix(0, 1001, 1000);
    random.Fix(0, 1000, materialRoll);
    random.Fix(0, 3000, gradeRoll);
    EnemyController& enemy = AddEnemy({0, 0, 2});
    enemy.info->getExp = 1;
    Kill(enemy);
  };
  // At this stage a material roll must be below 700 and a grade roll below 2200 gives the middle
  // box. So the first kill gives nothing, the second two middle boxes through material2x, and the
  // third a single low one. All three pay 1 experience.
  killWith(700, 0);
  killWith(699, 2199);
  farm.material2x = false;
  killWith(699, 2200);
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::중급재료상자), 2);
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::하급재료상자), 1);
  EXPECT_EQ(std::tuple(farm.middleMatCount, run.lowMatPerMinute, run.expPerMinute), std::tuple(2, 1, 3));

  // Only the roll of 25 misses, as the limit here is 25. Adding the calls up keeps the result
  // independent of the order in which they run. The counters below register two of the three
  // pieces.
  EXPECT_EQ(Drops(24) + Drops(25) + Drops(0, ItemGrade::B, true) + Drops(0, ItemGrade::A), 3);
  EXPECT_EQ(std::tuple(run.lowItemPerMinute, run.middleItemPerMinute, run.highItemPerMinute),
            std::tuple(1, 0, 1));

  const std::int64_t gold = bag().GetEtcItemCount(EtcItems::골드);
  // Added after the last Drops, which would have cleared it. At stage 2050 the guardian leaves
  // 2050 / 10 = 205 parchments and 2 * 2050 = 4100 gold.
  random.Fix(0, 100, 9);
  Kill(AddEnemy({0, 0, 2}, 10, true));
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::찢어진양피지), 205);
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::골드) - gold, 4100);
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::중급재료선택상자), 2);
  EXPECT_TRUE(run.kills.empty());
}

TEST_F(KillRewards, OtherModesAreToldAndOnlyTheExpDungeonPays) {
  // Read before the tower, so the final difference of 14 also proves that the tower's kills paid
  // no experience. The 14 is NotedRun's FloorExp of 7 doubled by a bonus of 1000.
  const std::int64_t before = LevelSystem::instance().exp;
  NotedRun& tower = EnterMode(DungeonType::천공의탑);
  EXPECT_EQ(Drops(0), 0);
  Kill(AddEnemy({0, 0, 2}, 10, true));
  EXPECT_EQ(tower.kills, std::vector({false, true}));

  NotedRun& floor = EnterMode(DungeonType::경험치던전);
  SetTotal(경험치증가, 1000);
  EXPECT_EQ(Drops(0), 0);
  EXPECT_EQ(floor.exp, 14);
  EXPECT_EQ(LevelSystem::instance().exp - before, 14);
}

}  // namespace
}  // namespace game
