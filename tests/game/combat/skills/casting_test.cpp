/*
 * Casts skills in a running game and checks what they cost, what they do to enemies and caster,
 * and what can be seen and heard of them. A parameterised suite repeats its tests for four classes
 * from a table of enemy distances and hit counts; the tests after it pin down single rules. Looks
 * are gathered by stepping the game frame by frame into an Impression, and damage is mostly
 * compared as a number of hits. The last test calls PassiveSums on hand-made skills and needs no
 * game.
 */
#include <map>
#include <set>

#include "driver/fights.h"
#include "game/combat/skills/cast_plan.h"
#include "game/combat/skills/effects/lasting_skills.h"
#include "game/combat/skills/preview/skill_view_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/effect.h"
#include "platform/engine/sound.h"
#include "skill_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr double kRounding = 0.01;

struct ClassSkills {
  PlayerClass playerClass;
  float distance;
  // By skill id: the hits that the sheet's damage was worked out for.
  std::map<int, int> hits;
};

// What could be seen and heard of a cast.
struct Impression {
  void Take(const Effects& effects, const engine::Animator& anim) {
    for (const engine::Object* effect : effects.attackEffect) {
      if (effect && effect->activeInScene()) recipes.insert(effect->name);
    }
    for (const engine::SoundSource* source : engine::Use<engine::Mixer>().sources()) {
      if (source->playback() != 0 && source->startTime() >= since) sounds.insert(source->clip);
    }
    states.emplace(anim.stateName());
  }

  // Fixed when the Impression is created and kept by its copies, so it has to be created before
  // the cast whose sounds it should collect. Sounds left over from an earlier cast started before
  // it and are not counted.
  double since = engine::RealTime();
  std::set<std::string> recipes, sounds, states;
};

class EverySkillTest : public SkillTest, public testing::WithParamInterface<ClassSkills> {
 protected:
  void SetUp() override { Enter(GetParam().playerClass); }

  // Looks before it steps, so the state at the moment of the call is included. At 60 frames a
  // second, 2.5 seconds give 150 looks, and 0.01 seconds still give one, since frame 0 is below
  // 0.6.
  Impression Watch(Impression impression, const Effects& effects, const engine::Animator& anim,
                   double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      impression.Take(effects, anim);
      game.Step();
    }
    return impression;
  }
  static std::vector<int> Castable() {
    std::vector<int> ids;
    for (const Skill_Item* entry : skills().all_SkillList) {
      if (entry->skill_Info.property != SkillProperty::패시브) ids.push_back(entry->skill_Info.id);
    }
    return ids;
  }
  // Inserting into recipesSeen fails for an effect that an earlier skill of the same test already
  // showed, so no two skills may share one. The animator state must appear for skills performed as
  // an animation and must be absent for every other form.
  void ExpectItsOwnLook(const Skill& skill, const Impression& seen) {
    EXPECT_THAT(seen.recipes, Not(IsEmpty()));
    for (const std::string& recipe : seen.recipes) EXPECT_TRUE(recipesSeen.insert(recipe).second) << recipe;
    EXPECT_THAT(seen.sounds, Contains(StartsWith("skill_")));
    const bool performed = CastPlan::Of(GetParam().playerClass, skill.id).form == CastPlan::Form::Animation;
    EXPECT_EQ(seen.states.contains(fmt::format("Skill_{}", skill.id)), performed);
  }

  std::set<std::string> recipesSeen;
};

TEST_P(EverySkillTest, CostsManaShowsItselfDoesItsWorkAndComesBack) {
  const Effects& effects = player().skillEffects[Code(GetParam().playerClass)];
  // Stops at once if the sheets and the table disagree: 9 attacks with hit counts and 4 buffs
  // without make 13 castable skills.
  ASSERT_EQ(Castable().size(), GetParam().hits.size() + 4);
  for (const int id : Castable()) {
    SCOPED_TRACE(id);
    // A new enemy for each skill, so that its lost health comes from this skill alone.
    spawner().RemoveAll();
    ability().MP_Initialize();
    EnemyController& enemy = AddEnemy({0, 0, GetParam().distance});
    player().target = enemy;

    const Impression start;
    const Skill& skill = Cast(id);
    EXPECT_LT(ability().currentMp, ability().maxMp);
    EXPECT_FALSE(skill.available);
    const bool buff = skill.property == SkillProperty::버프;
    EXPECT_EQ(Buff(skill.ability), buff ? skill.abilityValue.value : 0);
    ExpectItsOwnLook(skill, Watch(start, effects, player().anim, 2.5));

    // Hits are counted only after the cooldown, when delayed strikes have landed and a buff has
    // run out. The checks below then expect no effect, buff or flag to remain.
    game.WaitUntil([&] { return skill.available; }, 60, "the skill to be ready again");
    EXPECT_NEAR(HitsOn(enemy, skill), buff ? 0 : GetParam().hits.at(id), kRounding);
    EXPECT_THAT(Watch({}, effects, player().anim, 0.01).recipes, IsEmpty());
    EXPECT_EQ(Buff(skill.ability), 0);
    EXPECT_TRUE(caster().available);
    EXPECT_FALSE(player().skillOn || player().rangeAttack || ability().invincibility);
  }
}

TEST_P(EverySkillTest, IsShownInTheBookUntilAnotherIsSelected) {
  const EnemyController& enemy = AddEnemy({0, 0, 2});
  const SkillViewManager& stage = skills().skillViewManager;
  Select(0);
  for (const int id : Castable()) {
    SCOPED_TRACE(id);
    const Impression start;
    Select(id);
    ExpectItsOwnLook(SkillOf(id), Watch(start, stage.skillEffects, stage.anim, 1.2));
  }
  Select(0);
  EXPECT_THAT(Watch({}, stage.skillEffects, stage.anim, 1).recipes, IsEmpty());
  // The stage is only a preview, so the enemy standing near the player must keep full health.
  EXPECT_EQ(enemy.currentHp, enemy.info->maxHealth);
}

TEST_P(EverySkillTest, AFullBarKeepsCastingThroughChangesOfMap) {
  int slot = 0;
  for (const int id : {5, 11, 12, 18, 23}) GiveSkill(id, 1, ++slot);
  for (const int mapCode : {2, 1, 2}) {
    std::set<int> cast;
    driver::GoToField(game, mapCode);
    if (!player().autoCombat) game.Tap("actions/auto");
    // The map changes in the middle of a cast.
    for (int frame = 0; frame < 35 * 60 || caster().available; ++frame) {
      ASSERT_LT(frame, 90 * 60);
      ability().DefaultInit();
      // Dereferences the entry unchecked, which works because all five slots are filled; an empty
      // slot is null.
      const auto ready = [](const Skill_Item* entry) { return entry->skill_Info.available; };
      std::vector<const Skill_Item*> before;
      std::ranges::copy_if(skills().shortcutsSkills, std::back_inserter(before), ready);
      game.Step();
      for (const Skill_Item* entry : before) {
        if (!ready(entry)) cast.insert(entry->skill_Info.id);
      }
    }
    EXPECT_THAT(cast, testing::ElementsAre(5, 11, 12, 18, 23));
  }
}

// Cases are named by index because GoogleTest accepts only ASCII letters, digits and underscores
// in names.
INSTANTIATE_TEST_SUITE_P(
    Classes, EverySkillTest,
    testing::Values(
        ClassSkills{PlayerClass::전사,
                    1.8f,
                    {{5, 1}, {6, 3}, {11, 2}, {12, 10}, {17, 4}, {18, 2}, {23, 12}, {24, 2}, {27, 2}}},
        ClassSkills{PlayerClass::암살자,
                    1.5f,
                    {{5, 2}, {6, 3}, {11, 3}, {12, 6}, {17, 2}, {18, 12}, {23, 2}, {24, 5}, {27, 3}}},
        ClassSkills{PlayerClass::마법사,
                    5,
                    {{5, 1}, {6, 3}, {11, 3}, {12, 2}, {17, 2}, {18, 4}, {23, 6}, {24, 2}, {27, 12}}},
        ClassSkills{PlayerClass::헌터,
                    6,
                    {{5, 1}, {6, 1}, {11, 4}, {12, 3}, {17, 3}, {18, 2}, {23, 5}, {24, 5}, {27, 1}}}),
    [](const auto& info) { return std::to_string(info.index); });

using CastingTest = SkillTest;

TEST_F(CastingTest, IsRefusedWithoutLevelManaOrFreeHands) {
  const Skill& slash = GiveSkill(5, 0, 1);
  Press();
  EXPECT_TRUE(slash.available);

  GiveSkill(5);
  // Mana equal to the base cost, cut to a whole number, is still expected to be refused.
  ability().currentMp = static_cast<std::int64_t>(slash.mpValue.value);
  Press();
  EXPECT_TRUE(slash.available);

  ability().MP_Initialize();
  QuestManager::instance().autoMove = true;
  Slot().Button();
  QuestManager::instance().autoMove = false;
  EXPECT_EQ(LastToast(), "자동이동중에는 스킬을 사용할 수 없습니다");
  EXPECT_EQ(ability().currentMp, ability().maxMp);

  // While one is performed, only a buff gets through.
  Press();
  // A refused press leaves available true, so skill 24 was turned away while the buff 4 started.
  // Slot 1 stays lit because the first skill was not disturbed.
  EXPECT_TRUE(Cast(24, 2).available);
  EXPECT_FALSE(Cast(4, 3).available);
  EXPECT_TRUE(Slot().on_GO.active());
}

TEST_F(CastingTest, CoolDownsShortenToOneSecondAndRunInRealTimeWhileHidden) {
  // Reductions are in tenths of a percent: 150 takes 15% off 20 seconds and leaves 17. 600 would
  // leave 0.8 of 2 seconds and 1500 less than nothing, so both stop at 1.
  EXPECT_FLOAT_EQ(SkillButton::ShortenedCooltime(20, 150), 17);
  EXPECT_EQ(SkillButton::ShortenedCooltime(2, 600), 1);
  EXPECT_EQ(SkillButton::ShortenedCooltime(20, 1500), 1);

  SetTotal(스킬쿨타임, 200);
  const Skill& rain = Cast(24);
  EXPECT_EQ(Slot().t_Time.text, "12");
  // At a tenth of the speed, scaled time would barely move. The checks expect real time: half of
  // the 12 seconds gone after 6, not ready at 11.8 and ready at 12.2, although the buttons are
  // hidden.
  engine::SetTimeScale(0.1f);
  skills().skillController.Hide();
  game.Wait(6);
  EXPECT_NEAR(Slot().time.fill, 0.5, 0.02);
  game.Wait(5.8);
  EXPECT_FALSE(rain.available);
  game.Wait(0.4);
  EXPECT_TRUE(rain.available);
}

TEST_F(CastingTest, ABuffLeavesNothingBehindHoweverItEnds) {
  // Each ending must take off just what the cast added. With the level raised to 10 in mid-buff a
  // recomputed amount could differ, a second DurationEnd could subtract twice, and an emptied slot
  // has no skill left to ask.
  const std::map<std::string, std::function<void()>> endings{
      {"levelled meanwhile, ended twice",
       [] { SkillOf(16).level = 10, Slot().DurationEnd(), Slot().DurationEnd(); }},
      {"reset", [] { caster().SkillAllInit(); }},
      {"taken off the bar", [] { Slot().Set(nullptr), Slot().DurationEnd(); }}};
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    ability().DefaultInit();
    const Skill& berserk = Cast(16);
    EXPECT_EQ(ability().currentHp, 900);
    EXPECT_FLOAT_EQ(player().anim.GetFloat("Speed"), 1.15f);
    end();
    EXPECT_EQ(Buff(SkillAbility::공격속도), 0);
    EXPECT_EQ(player().anim.GetFloat("Speed"), 1);
    EXPECT_FALSE(Slot().durationGO.active());
    // Only the buff ended by DurationEnd stays on cooldown; a reset or a removal makes the skill
    // ready again at once.
    EXPECT_EQ(berserk.available, !name.starts_with("levelled"));
    game.Wait(31);
    EXPECT_TRUE(berserk.available);
  }
}

TEST_F(CastingTest, ABuffOfNoDurationIsOverAtOnce) {
  SkillOf(16).durationValue = {};
  const Skill& berserk = Cast(16);
  game.Wait(0.2);
  EXPECT_EQ(Buff(SkillAbility::공격속도), 0);
  EXPECT_EQ(player().anim.GetFloat("Speed"), 1);
  EXPECT_TRUE(berserk.cooltime);
  EXPECT_FALSE(Slot().durationGO.active());
  EXPECT_FALSE(player().skillEffects[0].attackEffect[11]->active());
}

TEST_F(CastingTest, TheAreaBuffMakesSwingsHitEveryoneAhead) {
  player().target = AddEnemy({0, 0, 1.5f});
  // Stands one unit beside the target and is never the target itself, so a wound on it means that
  // the swing reached further.
  const EnemyController& neighbour = AddEnemy({1, 0, 1.5f});
  Cast(10);
  player().Attack();
  EXPECT_LT(neighbour.currentHp, neighbour.info->maxHealth);
}

TEST_F(CastingTest, ALeapIsInvincibleUntilItLandsOrIsBrokenOff) {
  const Skill& leap = Cast(18);
  game.Wait(0.3);
  // A buff cast in mid-leap leaves it invincible.
  Cast(4, 2);
  EXPECT_TRUE(ability().invincibility);
  caster().Skill_Use_Cancel();
  EXPECT_FALSE(ability().invincibility || player().skillOn || Slot().on_GO.active());
  // Breaking off a cast gives the skill back instead of starting its cooldown.
  EXPECT_TRUE(leap.available && caster().available);

  // Any other attack ends it.
  ability().invincibility = true;
  Cast(24, 3);
  EXPECT_FALSE(ability().invincibility);
  caster().SkillAllInit();

  // As a mode's exit does it.
  game.Wait(0.5);
  Press();
  game.Wait(0.3);
  player().Skill_End(0);
  caster().Skill_Use_Cancel();
  EXPECT_FALSE(ability().invincibility);
  // Here Skill_End came before the cancel, so the cooldown stays.
  EXPECT_TRUE(leap.cooltime);
}

TEST_F(CastingTest, AnAreaFollowsItsCasterAndStrikesWhoeverIsInside) {
  const EnemyController& near = AddEnemy({0, 0, 2});
  const EnemyController& far = AddEnemy({0, 0, 9});
  const Skill& domain = Cast(23);
  game.Wait(0.7);
  // Moves the caster 8 forward, which leaves one enemy 6 behind and the other 1 ahead. The first
  // then stays at its 2 hits while the second climbs from 1 to 2.
  player().Place(PositionOf(player()) + engine::Vec3(0, 0, 8), player().object().rotation());
  game.Wait(0.2);
  EXPECT_NEAR(HitsOn(far, domain), 1, kRounding);
  game.Wait(0.4);
  EXPECT_NEAR(HitsOn(near, domain), 2, kRounding);
  EXPECT_NEAR(HitsOn(far, domain), 2, kRounding);

  // Enemies that are destroyed inside it are forgotten.
  spawner().RemoveAll();
  game.Wait(1);
  EXPECT_THAT(player().skillEffects[0].attackEffect[3]->Get<DurationSkill>().targets, IsEmpty());
}

TEST_F(CastingTest, ABurstDoesNotStrikeTheTargetsOfAnEarlierCast) {
  EnemyController& enemy = AddEnemy({0, 0, 2});
  const Skill& rain = Cast(24);
  game.Wait(1);
  caster().SkillAllInit();
  // The second cast happens 8 further back, out of reach of the enemy, so the total must stay at
  // the 2 hits of the first.
  player().Place(PositionOf(player()) - engine::Vec3(0, 0, 8), player().object().rotation());
  Press();
  game.Wait(2);
  EXPECT_NEAR(HitsOn(enemy, rain), 2, kRounding);
}

TEST_F(CastingTest, AWeaponsSpecialStrikesTheTargetWithItsOwnShare) {
  EnemyController& enemy = AddEnemy({0, 0, 6});
  player().target = enemy;
  player().specialSkillEffects.at(3)->SetActive(true);
  game.Wait(2);
  EXPECT_NEAR(enemy.info->maxHealth - enemy.currentHp, 3 * ability().totalDamage, kRounding);
  EXPECT_FALSE(player().specialSkillEffects[3]->active());
}

TEST(PassiveSumsTest, TurnsEachKindIntoItsUnit) {
  using enum SkillAbility;
  const auto passive = [](SkillAbility kind, float value, int level) {
    return Skill{.ability = kind, .abilityValue = {value, 1}, .level = level};
  };
  const std::vector<Skill> skills{passive(공격력, 12.5f, 1), passive(치명확률, 1.5f, 2),
                                  passive(공격속도, 20, 1), passive(피해량, 5, 1), passive(흡혈, 9, 0)};
  SkillSums buffs{};
  buffs[Code(피해량)] = buffs[Code(추가데미지150)] = buffs[Code(치명확률)] = 15;
  const SkillSums sums = PassiveSums(skills, buffs);
  // Percentages become fractions: 5 from the passive and 15 from the buff give 0.2. The 25 agrees
  // with 1.5 plus one step of 1 for level 2, times ten, without that kind's buff, while the last
  // kind turns its buff of 15 into 150. A skill at level 0 adds nothing.
  for (const auto& [kind, sum] : std::map<SkillAbility, float>{{공격력, 12.5f},
                                                               {치명확률, 25},
                                                               {공격속도, 0.2f},
                                                               {피해량, 0.2f},
                                                               {흡혈, 0},
                                                               {추가데미지150, 150}})
    EXPECT_FLOAT_EQ(sums[Code(kind)], sum) << Code(kind);
}

}  // namespace
}  // namespace game
