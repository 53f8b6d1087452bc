/*
 * Plays skills from learning to casting, through buffs, revival and the reset, partly by the skill
 * window and partly by calls into the caster. Skills are named by their index in the skill list,
 * and their available and cooltime flags tell the tests how far a cast has got. Restarts and clock
 * skips check that levels, slots and the revival's waiting time come from the save and the clock.
 */
#include "../game/combat/skills/skill_test.h"
#include "game/shell/hub.h"

namespace game {
namespace {

class SkillJourney : public SkillTest {
 protected:
  // Fells the character with one huge blow from an enemy placed far off. The damage goes back to 0
  // at once, so that this enemy can't kill again after a revival.
  void Die() {
    EnemyController& killer = AddEnemy({0, 0, 30});
    killer.info->damage = 1e9;
    ability().TakeDamage(killer);
    killer.info->damage = 0;
    ASSERT_TRUE(player().deathOn);
  }
};

TEST_F(SkillJourney, LearnRegisterAndCastAutomatically) {
  SetHolding(Goods::SkillPoint, 10);
  Select(6);
  // Holding the button repeats the step: four levels in 1.2 seconds for one point each, which
  // leaves 6 of 10.
  game.Hold("skills/details/levelUp", 1.2);
  EXPECT_EQ(SkillOf(6).level, 4);
  EXPECT_EQ(Holding(Goods::SkillPoint), 6);
  game.Tap("skills/details/register");
  game.Tap("skills/picker/slots/1");
  game.Tap("skills/close");

  AddEnemy({0, 0, 4});
  // Plain swings only reach the target, which is nearer.
  const EnemyController& bystander = AddEnemy({1.5f, 0, 4.5f});
  game.Tap("actions/auto");
  game.WaitUntil([] { return !SkillOf(6).available; }, 5, "the cast");
  EXPECT_LT(ability().currentMp, ability().maxMp);
  game.WaitUntil([] { return SkillOf(6).cooltime; }, 2, "the cool-down");
  EXPECT_NEAR(HitsOn(bystander, SkillOf(6)), 3, 0.01);
  EXPECT_EQ(game.Text("skillBar/slots/1/cooldown/t_Time"), "10");

  RestartGame();
  EXPECT_EQ(SkillOf(6).level, 4);
  EXPECT_EQ(Holding(Goods::SkillPoint), 6);
  // The paths count slots from 0 and Slot counts from 1, so slots/1 above is Slot(2) here.
  ASSERT_EQ(Slot(2).skill, skills().all_SkillList[6]);
  EXPECT_TRUE(Slot(2).Ready());
}

TEST_F(SkillJourney, ABuffRaisesDamageAndEndsCleanly) {
  EnemyController& enemy = AddEnemy({0, 0, 2});
  const Skill& cry = Cast(4);
  EXPECT_NEAR(Hit(enemy), 115, 0.01);
  game.WaitUntil([&] { return cry.cooltime; }, 16, "the end of the buff");
  EXPECT_NEAR(Hit(enemy), 100, 0.01);
}

TEST_F(SkillJourney, DeathStopsAreasAndThePassiveRevivesOnce) {
  GiveSkill(21);
  const EnemyController& enemy = AddEnemy({0, 0, 2});
  const Skill& domain = Cast(23);
  Die();
  // The area skill goes to its cool-down with the death. The enemy's health, read now, must stay
  // the same through the revival and after it.
  EXPECT_TRUE(domain.cooltime);
  const double health = enemy.currentHp;
  game.WaitUntil([] { return !player().deathOn; }, 3, "the revival");
  EXPECT_EQ(LastToast(), "리저렉션을 사용하여 부활합니다");
  EXPECT_NEAR(ability().currentHp, 300, 25);
  game.Wait(2);
  EXPECT_EQ(enemy.currentHp, health);

  Die();
  game.WaitUntil([this] { return game.Visible("death"); }, 3, "the death popup");

  game.SkipClock(100);
  RestartGame();
  ASSERT_TRUE(game.Visible("hud/resurrection"));
  // The 100 skipped seconds count although the game was not running: about 594 were left before
  // them.
  EXPECT_NEAR(std::stoi(game.Text("hud/resurrection/seconds")), 494, 4);
  EXPECT_FALSE(caster().ResurectionCheck());

  // The clock runs on during a pause, and the display catches up.
  game.app().Pause();
  // Leaves about 9 of the 494 seconds, and at most 13 within the tolerance, so the 15 seconds
  // after the pause are enough.
  game.SkipClock(485);
  game.app().Resume();
  game.Wait(15);
  EXPECT_FALSE(game.Visible("hud/resurrection") || storage::KeyExists(SkillFile(), "ResurectionTime"));
  EXPECT_TRUE(caster().ResurectionCheck());
}

TEST_F(SkillJourney, ALaggingCountdownDoesNotEraseTheNextRevival) {
  GiveSkill(21, 20);
  caster().UseResurection();
  game.Wait(310);
  // Moves the clock on without playing time, so the countdown on display may lag when the second
  // revival starts. Its end must not delete the time that the second one has just stored.
  game.SkipClock(10);
  ASSERT_TRUE(caster().ResurectionCheck());
  caster().UseResurection();
  game.Wait(10);
  EXPECT_TRUE(storage::KeyExists(SkillFile(), "ResurectionTime"));
}

TEST_F(SkillJourney, AResetWaitsForCoolDownsThenRefunds) {
  SetHolding(Goods::Diamond, 350);
  SetHolding(Goods::SkillPoint, 0);
  GiveSkill(1, 10);
  GiveSkill(7, 3);
  const Skill& slash = Cast(5);
  Select(1);
  game.Tap("skills/reset");
  EXPECT_EQ(game.Text("skillReset/refund"), "17");
  // Refused while the cast skill cools down. The window stays open and nothing is paid, so the
  // same button works later.
  game.Tap("skillReset/ok");
  EXPECT_EQ(LastToast(), Localize("Skill_160"));
  EXPECT_EQ(Holding(Goods::Diamond), 350);

  game.WaitUntil([&] { return slash.available; });
  game.Tap("skillReset/ok");
  EXPECT_EQ(LastToast(), Localize("Skill_159"));
  EXPECT_EQ(caster().skillAbilitys[Code(SkillAbility::공격력)], 0);

  game.Crash();
  game.EnterMainScene();
  // The reset costs 300 diamonds and pays back the 17 points. Skill 0 keeps its first level; the
  // others fall to 0 and leave their slot.
  EXPECT_EQ(Holding(Goods::Diamond), 50);
  EXPECT_EQ(Holding(Goods::SkillPoint), 17);
  EXPECT_EQ(SkillOf(0).level, 1);
  EXPECT_EQ(SkillOf(1).level + SkillOf(5).level + SkillOf(7).level, 0);
  EXPECT_EQ(Slot().skill, nullptr);
}

}  // namespace
}  // namespace game
