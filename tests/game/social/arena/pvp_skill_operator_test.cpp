/*
 * Tests how a fighter loads its skills from shortcuts and levels, when a cast is let through, and
 * how casts, buffs and cool-downs end. Loading fills the slots and sums the passives; pressing a
 * slot's button then spends mana and locks out other attacks until the skill ends or is cancelled.
 * Most tests leave the fighters frozen and call these steps themselves, so that nothing is cast or
 * struck in between.
 */
#include "driver/skills.h"
#include "game/combat/skills/skill_manager.h"
#include "game/tables/skills/skill_db.h"
#include "platform/engine/animator.h"
#include "platform/engine/trigger.h"
#include "pvp_fight_test.h"

namespace game {
namespace {

class ArenaSkills : public PVPFightTest {
 protected:
  void SetUp() override {
    PVPFightTest::SetUp();
    Spawn(PVPTeam::RED, PlayerClass::전사, 0);
    Spawn(PVPTeam::BLUE, PlayerClass::암살자, 1.5f);
    red().target = blue();
  }
  static std::vector<int> Levels(const PVPController& fighter,
                                 std::initializer_list<std::pair<int, int>> some) {
    // Skills that are not named stay at level 0, which means not learnt.
    std::vector<int> levels(SkillTable::Of(fighter.playerClass).skill_info.size());
    for (const auto& [id, level] : some) levels.at(id) = level;
    return levels;
  }
  PVPSKill& Slot(int slot) { return *red().skillOperator.shortcutSkills.at(slot); }
};

TEST_F(ArenaSkills, ShortcutsOfAnotherAccountAreCheckedAndKeepTheirSlots) {
  const std::vector<int> levels = Levels(red(), {{5, 3}, {6, 2}});
  // Only the first entry is good. The next four are a blank, a word, an id past the table and a
  // negative one. Skill 6 is learnt and would show if it reached a slot, so the last two entries
  // lie beyond the slots and are dropped.
  red().skillOperator.LoadSkills("5/X/abc/99/-1/6/6", levels, hud);
  EXPECT_EQ(Slot(0).info.id, 5);
  EXPECT_EQ(Slot(0).level, 3);
  for (int slot = 1; slot < PVPActionBar::kSlots; ++slot) EXPECT_TRUE(Slot(slot).info.name.empty()) << slot;
  EXPECT_EQ(red().skillOperator.shortcutSkills.size(), PVPActionBar::kSlots);
  EXPECT_EQ(PVPActionBar::kSlots, SkillController::kSlots);

  const ui::List<PVPSkillSlot>& shown = hud->redTeamSkillSlots;
  EXPECT_TRUE(shown[0].icon.active());
  EXPECT_EQ(shown[0].icon.picture, Slot(0).info.image);
  EXPECT_FALSE(shown[1].icon.active());
  // The other side's screen is untouched.
  EXPECT_FALSE(hud->blueTeamSkillSlots[0].icon.active());

  // The blank first entry empties slot 0, and skill 6 keeps its place on slot 1 instead of moving
  // up.
  red().skillOperator.LoadSkills("X/6", levels, hud);
  EXPECT_TRUE(Slot(0).info.name.empty());
  EXPECT_EQ(Slot(1).info.id, 6);
  EXPECT_FALSE(shown[0].icon.active());
  EXPECT_TRUE(shown[1].icon.active());
}

TEST_F(ArenaSkills, EachFighterSumsThePassivesOfItsOwnClassAtItsOwnLevels) {
  // The character in the field has learnt what the fighters have not.
  driver::GiveSkill(25, 5);
  red().skillOperator.LoadSkills("", Levels(red(), {}), nullptr);
  EXPECT_EQ(red().skillOperator.skillAbilitys[Code(SkillAbility::피해량)], 0);

  red().skillOperator.LoadSkills("", Levels(red(), {{25, 2}}), nullptr);
  const Skill& master = SkillTable::Of(PlayerClass::전사).skill_info.at(25);
  const float value = SkillManager::GetAbilityValue(master, 2).value_Float;
  // The table gives percent and the sum is kept as a fraction: a value of 20 would become 0.2 and
  // raise the damage of 100 to 120.
  EXPECT_FLOAT_EQ(red().skillOperator.skillAbilitys[Code(SkillAbility::피해량)], value * 0.01f);
  EXPECT_EQ(red().ability.totalDamage, 100 + static_cast<std::int64_t>(value * 0.01f * 100));

  // The assassin's own row of the same index is another passive.
  blue().skillOperator.LoadSkills("", Levels(blue(), {{25, 2}}), nullptr);
  const Skill& night = SkillTable::Of(PlayerClass::암살자).skill_info.at(25);
  EXPECT_FLOAT_EQ(blue().skillOperator.skillAbilitys[Code(night.ability)],
                  SkillManager::GetAbilityValue(night, 2).value_Float * 0.01f);
}

TEST_F(ArenaSkills, ASkillIsRefusedWithoutLevelManaOrFreeHands) {
  // On the slot but at level 0: the press is ignored and costs no mana.
  PVPSKill& slash = GiveSkill(red(), 5, 0);
  slash.Button();
  EXPECT_TRUE(slash.available);
  EXPECT_EQ(red().ability.currentMp, 1000);

  GiveSkill(red(), 5, 1);
  // Leaves exactly the cost of the skill, and the cast is still refused: mana must be above the
  // cost, not equal to it.
  red().ability.currentMp =
      static_cast<std::int64_t>(SkillManager::GetConsomeMP_Value(Slot(0).info, 1).value_Float);
  Slot(0).Button();
  EXPECT_TRUE(Slot(0).available);

  red().ability.MP_Initialize();
  // Two attacks and a buff, so that both kinds can be tried while the first attack is performed.
  red().skillOperator.LoadSkills("5/24/4", Levels(red(), {{5, 1}, {24, 1}, {4, 1}}), hud);
  Slot(0).Button();
  EXPECT_FALSE(Slot(0).available);
  EXPECT_TRUE(red().anim.GetBool("Skill_on"));
  EXPECT_TRUE(hud->redTeamSkillSlots[0].inUse.active());
  // While it is performed, only a buff gets through.
  EXPECT_FALSE(Slot(1).Ready());
  Slot(1).Button();
  EXPECT_TRUE(Slot(1).available);
  Slot(2).Button();
  EXPECT_FALSE(Slot(2).available);
  red().skillOperator.Skill_Use_Cancel();
  EXPECT_FALSE(hud->redTeamSkillSlots[0].inUse.active());
  // A running buff shows its duration on the slot, in whole seconds.
  EXPECT_EQ(hud->redTeamSkillSlots[2].t_Cooltime.text,
            std::to_string(static_cast<int>(SkillManager::GetDurationValue(Slot(2).info, 1).value_Float)));
}

TEST_F(ArenaSkills, InAFightTheFirstReadySlotIsTriedEvenWhenItCannotBeCast) {
  // Skill 5 is on the first slot but not learnt; skill 6, behind it, could be cast.
  red().skillOperator.LoadSkills("5/6", Levels(red(), {{6, 1}}), hud);
  Release();
  blue().autoCombat = false;
  game.Wait(2);
  // The fighter falls back to its plain attack: slot 0 is tried and refused, and slot 1 is not
  // tried in its place, so no mana is spent.
  EXPECT_TRUE(red().attackOn);
  EXPECT_TRUE(Slot(1).available);
  EXPECT_EQ(red().ability.currentMp, 1000);

  // With skill 5 learnt as well, the same slot is now cast within a second.
  red().skillOperator.LoadSkills("5/6", Levels(red(), {{5, 1}, {6, 1}}), hud);
  game.Wait(1);
  EXPECT_FALSE(Slot(0).available);
}

TEST_F(ArenaSkills, AnEndOtherThanZeroMakesTheSkillReadyAtOnce) {
  PVPSKill& slash = GiveSkill(red(), 5);
  slash.Button();
  // An end of 1 skips the cool-down, so the skill can be cast again at once; an end of 0, below,
  // starts it.
  red().Skill_End(1);
  EXPECT_TRUE(slash.available);
  EXPECT_TRUE(red().skillOperator.available);
  slash.Button();
  red().Skill_End(0);
  EXPECT_FALSE(slash.available);
  EXPECT_TRUE(slash.cooltime);
}

TEST_F(ArenaSkills, CoolDownsShortenToOneSecondOnRealTime) {
  // A reduction large enough to take the cool-down to its lower limit of one second.
  SetTotals(red(), {{스킬쿨타임, 2000}});
  PVPSKill& rain = GiveSkill(red(), 24);
  // GiveSkill loads without a screen, so the slot is tied to one here for its text to be checked.
  rain.UISet(hud, 0);
  rain.Button();
  EXPECT_EQ(hud->redTeamSkillSlots[0].t_Cooltime.text, "1");
  // At a tenth of the speed, 1.05 seconds would be only about 0.1 of game time. That the skill is
  // ready by then shows that the cool-down runs on real time.
  engine::SetTimeScale(0.1f);
  game.Wait(0.95);
  EXPECT_FALSE(rain.available);
  game.Wait(0.1);
  EXPECT_TRUE(rain.available);
  EXPECT_FALSE(hud->redTeamSkillSlots[0].cooltime.active());
  // The scale holds for the whole engine, so it is put back for the tests that follow.
  engine::SetTimeScale(1);
}

TEST_F(ArenaSkills, BuffsAddUpAndEachTakesAwayExactlyItsOwn) {
  // The same skill on two slots makes two entries, each with its own copy of the row, so their
  // values can be set apart.
  red().skillOperator.LoadSkills("4/4", Levels(red(), {{4, 1}}), nullptr);
  Slot(0).info.abilityValue = {1.1f, 0};
  Slot(1).info.abilityValue = {2.3f, 0};
  Slot(0).DurationStart();
  Slot(1).DurationStart();
  float& damage = red().skillOperator.buffAbilitys[Code(SkillAbility::피해량)];
  EXPECT_FLOAT_EQ(damage, 3.4f);
  Slot(0).DurationEnd();
  // Compared exactly. In single precision, 1.1 + 2.3 - 1.1 ends one step above 2.3, so simply
  // subtracting the ended buff from the sum would fail here.
  EXPECT_EQ(damage, 2.3f);
  Slot(1).DurationEnd();
  EXPECT_EQ(damage, 0);
}

TEST_F(ArenaSkills, TheSpeedAndSweepBuffsChangeTheSwingsWhileTheyLast) {
  red().skillOperator.LoadSkills("16/10", Levels(red(), {{16, 1}, {10, 1}}), nullptr);
  Slot(0).Button();
  // The berserker pays a tenth of the health besides.
  EXPECT_EQ(red().ability.currentHp, 900);
  const float speed = red().skillOperator.buffAbilitys[Code(SkillAbility::공격속도)];
  EXPECT_GT(speed, 0);
  // The buff is in percent: 30 would play the swings at 1.3 times their speed.
  EXPECT_FLOAT_EQ(red().anim.GetFloat("Speed"), 1 + speed * 0.01f);
  Slot(1).Button();
  EXPECT_TRUE(red().rangeAttack);
  // The sweep buff opens the collider to 2 metres; at its end the radius is 0 again, so it gathers
  // nobody.
  EXPECT_EQ(red().attackRangeCollider.radius, 2);
  Slot(0).DurationEnd();
  Slot(1).DurationEnd();
  EXPECT_FLOAT_EQ(red().anim.GetFloat("Speed"), 1);
  EXPECT_FALSE(red().rangeAttack);
  EXPECT_EQ(red().attackRangeCollider.radius, 0);
}

TEST_F(ArenaSkills, ASweepStrikesOnlyThoseAheadWithinItsCone) {
  red().skillOperator.LoadSkills("10", Levels(red(), {{10, 1}}), nullptr);
  Slot(0).Button();
  // Blue must be free to be struck, yet stay where it is put.
  blue().allStop = false;
  blue().autoCombat = false;
  // The collider gathers its targets as the game steps, so time must pass after a change of buff
  // or place before attackTargets is read.
  game.Step(2);
  ASSERT_EQ(red().attackTargets.size(), 1);
  red().Attack();
  EXPECT_EQ(match->enemyDamage, 10);
  // Behind it, still within reach.
  blue().Place(PositionOf(red()) - engine::Vec3{1.5f, 0, 0}, {});
  game.Step(2);
  ASSERT_EQ(red().attackTargets.size(), 1);
  red().Attack();
  // Blue is still among the targets, 1.5 metres away in a radius of 2, but the cone leaves it out
  // and the total stays at 10.
  EXPECT_EQ(match->enemyDamage, 10);
  Slot(0).DurationEnd();
  game.Step(2);
  EXPECT_TRUE(red().attackTargets.empty());
}

TEST_F(ArenaSkills, ALeapIsInvincibleUntilItLandsOrIsCancelled) {
  PVPSKill& leap = GiveSkill(red(), 18);
  leap.Button();
  EXPECT_TRUE(red().ability.invincibility);
  // A cancel must drop the invincibility too, as the landing that would end it does not come. The
  // skill is ready again without a cool-down.
  red().skillOperator.Skill_Use_Cancel();
  EXPECT_FALSE(red().ability.invincibility);
  EXPECT_TRUE(leap.available);
  EXPECT_FALSE(red().anim.GetBool("Skill_on"));

  leap.Button();
  ASSERT_TRUE(RunUntil([&] { return !red().ability.invincibility; }, 3));
  // Landing ends only the invincibility; the skill itself is still being performed.
  EXPECT_TRUE(red().skillOn);
}

}  // namespace
}  // namespace game
