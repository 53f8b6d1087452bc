// The built figures' controllers, driven the way the actors drive them.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/engine/animator.h"
#include "platform/engine/model.h"
#include "platform/engine/scenes.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Checks animator controllers by setting their flags and stepping an app, then comparing the
// states entered and the blows struck. Watch hooks one animator's events into the fixture's shared
// states and blows, and Run advances the app. The hero tests repeat for four classes; the enemy
// and pet tests loop over figures within one app.
class FigureTest : public testing::Test {
 protected:
  void Watch(Animator& animator) {
    states.clear();
    blows = 0;
    // Back-to-back events with the same text are stored once, so a repeated clip does not lengthen
    // the list.
    animator.On("CurrentAnimSet", [this](const ClipEvent& event) {
      if (states.empty() || states.back() != event.text) states.push_back(event.text);
    });
    animator.On("Attack", [this] { ++blows; });
  }
  void Run(double seconds) {
    // A fraction rounds up to a whole step: 0.5 gives 30 steps, 0.01 gives one.
    for (int frame = 0; frame < seconds * 60; ++frame) app.Step();
  }

  // Must stay above scope, which is built from it and has to be destroyed first.
  App app{{.log = [](std::string_view) {}}};
  App::Scope scope{app};
  std::vector<std::string> states;
  int blows = 0;
};

class HeroControllerTest : public FigureTest, public testing::WithParamInterface<const char*> {
 protected:
  HeroControllerTest() {
    hero.SetController(fmt::format("hero_{}", GetParam()));
    Watch(hero);
  }
  // Initialised before the constructor body runs, so the body can already use it.
  Animator& hero = PersistentRoot().AddChildWith<Animator>("hero");
};

INSTANTIATE_TEST_SUITE_P(Classes, HeroControllerTest,
                         testing::Values("warrior", "assassin", "magician", "hunter"));

TEST_P(HeroControllerTest, DashesIntoTheChainAndStrikesFasterWithSpeed) {
  hero.SetBool("Dash_on", true);
  Run(0.5);
  hero.SetBool("Dash_on", false);
  hero.SetBool("Attack_on", true);
  Run(2.15);
  EXPECT_THAT(states, ElementsAre("Idle", "Dash", "Attack1", "Attack2", "Attack3", "Attack1"));

  blows = 0;
  Run(10);
  // Takes the count and zeroes it, so the second run is counted alone: 14 blows here allow 26 to
  // 30 at speed 2.
  const int normal = std::exchange(blows, 0);
  hero.SetFloat("Speed", 2);
  Run(10);
  EXPECT_GE(normal, 14);
  EXPECT_NEAR(blows, 2 * normal, 2);
}

TEST_P(HeroControllerTest, OnePressIsOneBlow) {
  hero.On("AttackInit", [this] { hero.SetBool("Attack_on", false); });
  hero.SetBool("Attack_on", true);
  Run(3);
  EXPECT_EQ(blows, 1);
  EXPECT_EQ(hero.stateName(), "Idle");
}

TEST_P(HeroControllerTest, WalksAwayFromAnAutomaticFight) {
  hero.SetBool("Attack_on", true);
  Run(0.1);
  // Attack_on stays set, so the move has to win over a still-wanted attack.
  hero.SetBool("Move_on", true);
  Run(3);
  EXPECT_THAT(states, ElementsAre("Idle", "Attack1", "Run"));
}

TEST_P(HeroControllerTest, ACastEndsEvenWithoutAClipOfItsOwnButTheDeadStayDown) {
  hero.On("Skill_End", [this] { hero.SetBool("Skill_on", false); });
  hero.SetInteger("Skill_num", 999);
  hero.SetBool("Skill_on", true);
  Run(2);
  EXPECT_THAT(states, ElementsAre("Idle", "Skill", "Idle"));

  hero.Play("Death");
  // Every flag is raised at once; none may lead out of Death.
  for (const char* flag : {"Skill_on", "Attack_on", "Move_on", "Dash_on"}) hero.SetBool(flag, true);
  Run(2);
  EXPECT_EQ(hero.stateName(), "Death");
}

TEST_F(FigureTest, EveryEnemyAndBossPatrolsAttacksChasesAndDies) {
  std::vector<std::string> names{"TrainingDummy", "FarmGuardian", "IllusionBoss", "GuildWarBoss"};
  for (int id = 0; id < 100; ++id) names.push_back(fmt::format("Enemy_{}", id));
  for (int id = 0; id < 8; ++id) names.push_back(fmt::format("boss_{}", id));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Object& object = PersistentRoot().AddChild(name);
    Animator& enemy = object.Add<Animator>(object.Add<Model>(name).outline().animator);
    Watch(enemy);
    enemy.SetBool("Walk_on", true);
    Run(0.2);
    // An enemy that comes into range leaves "Run_on" set.
    enemy.SetBool("Walk_on", false);
    enemy.SetBool("Run_on", true);
    enemy.SetBool("Attack_on", true);
    Run(3);
    enemy.SetBool("Attack_on", false);
    Run(1);
    // Run_on is still set when the attack ends, hence Idle and then Run again.
    EXPECT_THAT(states, ElementsAre("Idle", "Run", "Attack", "Idle", "Run"));
    enemy.Play("Death");
    enemy.SetBool("Attack_on", true);
    Run(3);
    EXPECT_EQ(enemy.stateName(), "Death");
    // Not reset since Watch, so a blow struck after Death would make the count too high.
    EXPECT_EQ(blows, 2);
    // Earlier figures' handlers still write to the same states and blows, so each figure is
    // switched off before the next is watched.
    object.SetActive(false);
  }
}

TEST_F(FigureTest, EveryPetRunsAndRests) {
  for (int id = 0; id < 70; ++id) {
    Object& object = PersistentRoot().AddChild("pet");
    Animator& pet = object.Add<Animator>(object.Add<Model>(fmt::format("Pet_{}", id)).outline().animator);
    Watch(pet);
    for (const bool running : {true, false}) {
      pet.SetBool("Run_on", running);
      Run(0.1);
    }
    // The id tells which pet failed, since there is no trace here.
    EXPECT_THAT(states, ElementsAre("Idle", "Run", "Idle")) << id;
    object.SetActive(false);
  }
}

}  // namespace
}  // namespace engine
