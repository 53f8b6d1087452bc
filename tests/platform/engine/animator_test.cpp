/*
 * Plays a small state machine through whole app frames and checks which clip events reach their
 * handlers. The controller is parsed from the JSON below; tests set parameters, step the app, and
 * read the state name, the counted hits and the spoken texts. Parameters steer both the
 * transitions and, for Swing, the playing speed.
 */
#include "platform/engine/animator.h"

#include <gmock/gmock.h>

#include "platform/engine/scenes.h"
#include "platform/json/value.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Times in "at" and "after" are fractions of the clip: the Hit at 0.5 of the half-second Swing
// comes after 0.25 s. A "*" stands for any state, and a transition is taken only when everything
// in its "when" holds.
constexpr std::string_view kFighter = R"({
  "parameters": {"Speed": 1},
  "states": [
    {"name": "Idle", "seconds": 1, "loop": true, "speed": "", "tracks": [],
     "events": [{"at": 0, "name": "Say", "argument": "idle"}]},
    {"name": "Swing", "seconds": 0.5, "loop": true, "speed": "Speed", "tracks": [],
     "events": [{"at": 0.5, "name": "Hit", "argument": 135}, {"at": 1, "name": "Say", "argument": "swung"}]},
    {"name": "Skill", "seconds": 0.2, "loop": false, "speed": "", "tracks": [],
     "events": [{"at": 0, "name": "Say", "argument": "cast"}, {"at": 1, "name": "End", "argument": 2.5}]}],
  "transitions": [
    {"from": "*", "to": "Skill", "after": 0, "fade": 0.1, "when": {"Skill_on": 1, "Skill_num": 6}},
    {"from": "Idle", "to": "Swing", "after": 0, "fade": 0.1, "when": {"Attack_on": 1}},
    {"from": "Swing", "to": "Idle", "after": 1, "fade": 0.1, "when": {"Attack_on": 0}},
    {"from": "Skill", "to": "Idle", "after": 1, "fade": 0.1, "when": {"Skill_on": 0}}]})";

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    animator.SetController(controller);
    animator.On("Say", [this](const ClipEvent& event) { said.push_back(event.text); });
    animator.On("Hit", [this](const ClipEvent& event) { hits += event.intValue == 135; });
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) app.Step();
  }

  const AnimatorController controller = AnimatorController::FromJson("fighter", json::Parse(kFighter));
  App app{{.log = [](std::string_view) {}}};
  // Has to stand between the app and the animator, because PersistentRoot() works on whichever app
  // is current.
  App::Scope scope{app};
  Animator& animator = PersistentRoot().AddChildWith<Animator>("fighter");
  std::vector<std::string> said;
  int hits = 0;
};

TEST_F(AnimatorTest, AnEventFiresOncePerLoopAtAnySpeed) {
  struct Case {
    float speed, parameter, timeScale;
    int hits;
  };
  // Keeps the animator in Swing, whose way back to Idle needs Attack_on to be 0.
  animator.SetBool("Attack_on", true);
  // Five seconds hold ten half-second loops, multiplied by both speeds and the time scale. At 10 x
  // 10 that is 1000 hits in 300 frames, so a frame must fire the events of several loops. Two
  // negative speeds do not multiply to a forward one: the last case expects no hits, not ten.
  for (const Case& one : {Case{1, 1, 1, 10},
                          {0.2f, 1, 1, 2},
                          {1, 1.7f, 1, 17},
                          {10, 10, 1, 1000},
                          {1, 1, 0.5f, 5},
                          {0, 1, 1, 0},
                          {-1, -1, 1, 0}}) {
    animator.speed = one.speed;
    animator.SetFloat("Speed", one.parameter);
    app.timeScale = one.timeScale;
    animator.Play("Swing");
    hits = 0;
    Step(5 * kFramesPerSecond);
    EXPECT_EQ(hits, one.hits) << one.speed << " x " << one.parameter << " x " << one.timeScale;
  }
}

TEST_F(AnimatorTest, ASwingThatHasBegunIsFinished) {
  animator.SetBool("Attack_on", true);
  Step(1);
  animator.SetBool("Attack_on", false);
  // The first frame enters Swing and the clip lasts 30 more. After 29 of them it is still swinging
  // although the attack was called off, since the transition waits for the end of the clip.
  Step(29);
  EXPECT_EQ(animator.stateName(), "Swing");
  Step(1);
  EXPECT_EQ(hits, 1);
  EXPECT_THAT(said, ElementsAre("idle", "swung", "idle"));
}

TEST_F(AnimatorTest, ATransitionFromAnyStateNeedsAllItsConditionsAndDoesNotRestartItself) {
  float ended = 0;
  animator.On("End", [&](const ClipEvent& event) { ended += event.floatValue; });
  animator.SetBool("Skill_on", true);
  Step(2);
  EXPECT_EQ(animator.stateName(), "Idle");
  animator.SetInteger("Skill_num", 6);
  // Skill lasts only 12 frames and its conditions stay true for all 60. A single "cast" and a sum
  // of 2.5 show that it neither restarted nor repeated its end.
  Step(60);
  EXPECT_THAT(said, ElementsAre("idle", "cast"));
  EXPECT_EQ(ended, 2.5f);
  animator.SetBool("Skill_on", false);
  Step(1);
  EXPECT_EQ(animator.stateName(), "Idle");
}

TEST_F(AnimatorTest, AHandlerThatLeavesTheStateDropsItsRemainingEvents) {
  animator.On("Hit", [this] { animator.object().SetActive(false); });
  // A loop now takes 0.005 s, so over three of them fall into one frame. Once the handler has
  // switched the object off, the "swung" of that loop and the later hits are dropped. The
  // fixture's own Hit handler still counts the first one.
  animator.speed = 100;
  animator.SetBool("Attack_on", true);
  animator.Play("Swing");
  Step(3);
  EXPECT_EQ(hits, 1);
  EXPECT_THAT(said, ElementsAre());
  EXPECT_EQ(animator.stateName(), "Idle");
}

TEST_F(AnimatorTest, AFailingHandlerDoesNotStopTheClip) {
  animator.On("Hit", [] { throw std::runtime_error("broken"); });
  animator.Play("Swing");
  // The throw at 0.25 s is recorded as a fault and the clip runs on to its end, then to Idle, as
  // Attack_on was never set.
  Step(30);
  EXPECT_THAT(app.faults, ElementsAre("broken"));
  EXPECT_THAT(said, ElementsAre("swung", "idle"));
}

TEST_F(AnimatorTest, AnotherControllerKeepsTheParameters) {
  animator.SetFloat("Speed", 2);
  animator.SetBool("Move_on", true);
  animator.SetController("mannequin");
  Step(1);
  // Run is reached from a parameter set before the controller was exchanged. Swing belongs to the
  // old controller only, so playing it throws.
  EXPECT_EQ(animator.stateName(), "Run");
  EXPECT_EQ(animator.GetFloat("Speed"), 2);
  EXPECT_THROW(animator.Play("Swing"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
