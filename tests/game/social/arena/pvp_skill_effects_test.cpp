/*
 * Drives the areas, blasts and shots of skills by hand: a test finds an effect by its name, gives
 * it a skill and timings of its own, and switches its object on to start it. Strikes are then read
 * from the damage that the match has counted. Times are sampled just before and just after a
 * strike is due, so the order of the waits matters.
 */
#include "game/social/arena/pvp_skill_effects.h"

#include "game/combat/skills/skill_manager.h"
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/league/guild_pvp_map.h"
#include "game/social/arena/pvp_class_skills.h"
#include "game/social/arena/pvp_manager.h"
#include "platform/engine/trigger.h"
#include "pvp_fight_test.h"

namespace game {
namespace {

// A warrior's sword domain and blade tornado, and a magician's fireball, on an opponent that stands still.
class ArenaEffects : public PVPFightTest {
 protected:
  void SetUp() override {
    PVPFightTest::SetUp();
    Spawn(PVPTeam::RED, PlayerClass::전사, 0);
    Spawn(PVPTeam::BLUE, PlayerClass::마법사, 1.5f);
    Release();
    // Both are free, so they can be struck, but neither walks nor attacks, and the damage comes
    // from the effects alone.
    red().autoCombat = blue().autoCombat = false;
    SetTotals(blue(), {{체력, 1'000'000}});
  }
  template <class T>
  static T& Named(PVPController& fighter, std::string_view name) {
    // Effects are looked up by the names of the settings; T must be the type of the effect that
    // bears the name.
    return fighter.skillOperator.classSkills->Named<T>(name);
  }
  // The hits taken by blue so far, each being as large as the first.
  int Hits() {
    // Counts damage to blue only. With a first hit of 10, a total of 50 gives 5. The first call
    // that sees damage sets the size, so it must come before a second hit lands.
    const double taken = match->enemyDamage;
    if (taken > 0 && oneHit == 0) oneHit = taken;
    return oneHit > 0 ? static_cast<int>(std::lround(taken / oneHit)) : 0;
  }

  // Must be set back to 0 together with the match's count when a test goes on to a skill of
  // another strength.
  double oneHit = 0;
};

TEST_F(ArenaEffects, ADurationAreaStrikesAtEachTickOfItsLifetime) {
  PVPSKill& domain = GiveSkill(red(), 23);
  auto& area = Named<PVPDurationSkill>(red(), "skill_12_Trigger");
  area.skill = &domain;
  area.time_ = 5;
  area.repeatTime = 1;
  // Switching the object on starts the area, so its skill and times are set first.
  area.object().SetActive(true);
  std::vector<int> hitsBySecond;
  for (int second = 0; second < 6; ++second) {
    // Samples at 0.99, 1.99 and so on, just ahead of each tick. The strikes fall at 1, 2, 3, 4 and
    // 5 seconds: none at the start, and the last one at the end of the lifetime.
    game.Wait(0.99);
    hitsBySecond.push_back(Hits());
    game.Wait(0.01);
  }
  EXPECT_EQ(hitsBySecond, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(area.object().active());

  // None for a lifetime of 0; none for one who has left or fallen.
  area.skill = &domain;
  area.time_ = 0;
  area.object().SetActive(true);
  game.Wait(1.5);
  // Still the 5 of the first run, as the count goes on through the whole test.
  EXPECT_EQ(Hits(), 5);
  area.skill = &domain;
  area.time_ = 5;
  area.object().SetActive(true);
  game.Wait(0.5);
  // Moved away at half a second, before the first tick is due at 1.
  blue().Place(PositionOf(blue()) + engine::Vec3{20, 0, 0}, {});
  game.Wait(1);
  EXPECT_EQ(Hits(), 5);
  // Back inside while the area still has time to run, but dead, so the next tick passes it over.
  blue().Place(PositionOf(red()), {});
  blue().deathOn = true;
  game.Wait(1);
  EXPECT_EQ(Hits(), 5);
}

TEST_F(ArenaEffects, AShutdownEndsTheSkillOnceAndASecondDoesNothing) {
  PVPSKill& tornado = GiveSkill(red(), 12);
  tornado.Button();
  auto& area = Named<PVPSkillTrigger>(red(), "skill_23_Trigger");
  EXPECT_TRUE(area.object().active());
  // Here the button starts the area, which takes its lifetime from the skill's duration at level
  // 1.
  EXPECT_EQ(area.time_, SkillManager::GetDurationValue(tornado.info, 1).value_Float);
  red().skillOperator.Skill_All_Stop();
  EXPECT_FALSE(area.object().active());
  EXPECT_TRUE(tornado.cooltime);
  // Ends the cool-down by hand. If the second shutdown ended the skill again, the cool-down would
  // start anew and the checks below would fail.
  tornado.CooltimeEnd();
  red().skillOperator.Skill_All_Stop();
  EXPECT_FALSE(tornado.cooltime);
  EXPECT_TRUE(tornado.available);
}

TEST_F(ArenaEffects, ATargetAreaStrikesItsCountAtItsInterval) {
  PVPSKill& fireball = GiveSkill(blue(), 5);
  auto& area = Named<PVPTargetSkill>(blue(), "skill_5_Trigger");
  area.skill = &fireball;
  area.attackDelayTime = 0.5f;
  area.attackCount = 3;
  area.attackInterval = 0.15f;
  blue().target = red();
  // Blue is the caster here, so the damage goes to red and is counted in playerDamage, which Hits
  // does not read.
  match->playerDamage = 0;
  area.object().SetActive(true);
  // The area jumps to the target's place as soon as it is switched on.
  EXPECT_NEAR(engine::Distance(area.object().position(), PositionOf(red())), 0, 0.01);

  std::vector<double> times;
  double last = 0;
  for (int frame = 0; frame < 120; ++frame) {
    game.Step();
    // A rise in the total marks a strike. They are due at 0.5, 0.65 and 0.8 seconds; the tolerance
    // of 0.02 is a little over one frame of 1/60.
    if (match->playerDamage > last) times.push_back(frame / 60.0);
    last = match->playerDamage;
  }
  ASSERT_EQ(times.size(), 3);
  EXPECT_NEAR(times[0], 0.5, 0.02);
  EXPECT_NEAR(times[1] - times[0], 0.15, 0.02);
  EXPECT_NEAR(times[2] - times[1], 0.15, 0.02);
  game.Wait(1);
  EXPECT_FALSE(area.object().active());
  // When it is done, the area hangs on its caster again, ready for the next cast.
  EXPECT_EQ(area.object().parent(), &blue().object());
}

TEST_F(ArenaEffects, AHomingAreaChasesTheFightersOfTheRunningFight) {
  PVPSKill& tornado = GiveSkill(red(), 12);
  auto& area = Named<PVPSkillTrigger>(red(), "skill_23_Trigger");
  area.skill = &tornado;
  // Longer than the test runs, so the area does not end on its own in the middle of the chase.
  area.time_ = 30;
  area.moveSpeed = 0.5f;
  blue().Place(PositionOf(red()) + engine::Vec3{10, 0, 0}, {});
  area.object().SetActive(true);
  game.Wait(1);
  EXPECT_EQ(area.target, &blue());
  // It has covered nearly 10 metres in a second with a moveSpeed of 0.5, so that value is not in
  // metres per second.
  EXPECT_LT(engine::Distance(area.object().position(), PositionOf(blue())), 0.5f);

  // A guild league fight, whose lists are empty: the area stays where it is.
  engine::Object& league = room->AddChild("league");
  DungeonManager::instance().guildPVPMap = league.Add<GuildPVPMap>();
  // With no arena map and a guild map set, the area looks for its targets in the guild's lists,
  // though the arena's lists still hold both fighters.
  DungeonManager::instance().pvpMap = nullptr;
  const engine::Vec3 still = area.object().position();
  blue().Place(PositionOf(red()) + engine::Vec3{-10, 0, 0}, {});
  game.Wait(0.5);
  EXPECT_EQ(area.object().position(), still);

  GuildPVPManager::instance().redTeamPlayers.push_back(red());
  GuildPVPManager::instance().blueTeamPlayers.push_back(blue());
  game.Wait(1);
  EXPECT_LT(engine::Distance(area.object().position(), PositionOf(blue())), 0.5f);
  // TearDown empties only the arena's lists, so the guild's are cleared here.
  GuildPVPManager::instance().redTeamPlayers.clear();
  GuildPVPManager::instance().blueTeamPlayers.clear();
}

TEST_F(ArenaEffects, ABlastStrikesTheLivingOnceAtItsTimeAndAShotEachFighterItTouchesAnew) {
  PVPSKill& rain = GiveSkill(red(), 24);
  auto& blast = Named<PVPScatterSkill>(red(), "skill_24_scatter");
  blast.currentSkill = &rain;
  blast.time_ = 0.75f;
  blast.object().Restart();
  // Samples on both sides of the blast's time of 0.75: nothing at 0.7, one hit at 0.8.
  game.Wait(0.7);
  EXPECT_EQ(Hits(), 0);
  game.Wait(0.1);
  EXPECT_EQ(Hits(), 1);
  // The blast stays switched on after its strike, and the second that follows shows that it does
  // not strike again.
  EXPECT_TRUE(blast.object().active());
  game.Wait(1);
  EXPECT_EQ(Hits(), 1);
  blue().deathOn = true;
  blast.object().Restart();
  game.Wait(1);
  EXPECT_EQ(Hits(), 1);
  blue().deathOn = false;

  // The hunter's arrow need not hit as hard as the warrior's blast, so the total and the size of a
  // hit both start afresh.
  match->enemyDamage = 0;
  oneHit = 0;
  PVPController& hunter = Spawn(PVPTeam::RED, PlayerClass::헌터, 0);
  PVPSKill& arrow = GiveSkill(hunter, 6);
  auto& shot = Named<PVPHitSkill>(hunter, "skill_6_Trigger");
  shot.currentSkill = &arrow;
  shot.delay = 0.3f;
  shot.object().Restart();
  // At 0.25 seconds the delay of 0.3 still holds the shot back; by 0.45 it has started and struck.
  game.Wait(0.25);
  EXPECT_FALSE(shot.init);
  EXPECT_EQ(Hits(), 0);
  game.Wait(0.2);
  EXPECT_TRUE(shot.init);
  EXPECT_EQ(Hits(), 1);
  // Flown its time, it is back where it starts, and a new flight strikes again.
  game.Wait(0.6);
  EXPECT_FALSE(shot.init);
  EXPECT_EQ(shot.trigger.object().localPosition, engine::Vec3{});
  EXPECT_EQ(Hits(), 1);
  shot.object().Restart();
  game.Wait(0.6);
  EXPECT_EQ(Hits(), 2);
}

}  // namespace
}  // namespace game
