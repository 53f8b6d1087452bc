/*
 * Moves, resizes and switches trigger volumes and checks which contacts a watching trigger reports
 * in each frame. Record writes "+name" when an enemy comes into contact and "-name" when it
 * leaves, and Step runs one frame and hands over that frame's log. Contacts are worked out during
 * the step, so changes between two steps show up together in the next one.
 */
#include "platform/engine/trigger.h"

#include "support/bare_app_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public BareAppTest {
 protected:
  Trigger& Enemy(std::string name, Vec3 position) {
    Object& object = Place(position);
    object.name = std::move(name);
    return object.Add<CapsuleTrigger>("Enemy", kUp, 0.5f, 2.0f);
  }
  void Record(Trigger& trigger) {
    trigger.Watch(
        "Enemy", [this](Trigger& other) { log.push_back("+" + other.object().name); },
        [this](Trigger& other) { log.push_back("-" + other.object().name); });
  }
  std::vector<std::string> Step() {
    app.Step();
    return std::exchange(log, {});
  }

  std::vector<std::string> log;
};

TEST_F(TriggerTest, ReportsOnceWhateverBringsAContactAboutOrEndsIt) {
  auto& area = Place().Add<CapsuleTrigger>("Area", kUp, 2.0f);
  Record(area);
  Trigger& slime = Enemy("slime", {4, 0, 0});
  Place().Add<CapsuleTrigger>("Player", kUp, 1.0f);
  // The slime is 4 away and the radii add up to 2.5. The player does overlap the area but carries
  // another tag than the one watched.
  EXPECT_THAT(Step(), IsEmpty());

  // From here each change affects one thing. At 2.4 the slime is inside the 2.5; radius 1 gives a
  // reach of 1.5, and doubling the scale restores 2.5.
  slime.object().SetPosition({2.4f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("+slime"));
  EXPECT_THAT(Step(), IsEmpty());
  area.radius = 1;
  EXPECT_THAT(Step(), ElementsAre("-slime"));
  area.object().localScale = Vec3{2};
  EXPECT_THAT(Step(), ElementsAre("+slime"));
  area.center.y = 100;
  EXPECT_THAT(Step(), ElementsAre("-slime"));
  area.center.y = 0.5f;
  EXPECT_THAT(Step(), ElementsAre("+slime"));
  slime.SetEnabled(false);
  EXPECT_THAT(Step(), ElementsAre("-slime"));
}

TEST_F(TriggerTest, SwitchedOnAroundSomethingItMeetsItAnew) {
  Trigger& slime = Enemy("slime", {});
  Object& effect = Place();
  effect.SetActive(false);
  Record(effect.Add<CapsuleTrigger>("Area", Vec3{}, 2.0f));
  EXPECT_THAT(Step(), IsEmpty());

  effect.SetActive(true);
  EXPECT_THAT(Step(), ElementsAre("+slime"));
  effect.Restart();
  // No "-slime" before it: a watcher that is switched off forgets its contacts silently. When the
  // other side restarts, as below, both the end and the new contact are reported, even within one
  // frame.
  EXPECT_THAT(Step(), ElementsAre("+slime"));
  slime.object().Restart();
  EXPECT_THAT(Step(), ElementsAre("-slime", "+slime"));
}

TEST_F(TriggerTest, BoxesTurnWithTheirObjects) {
  Object& lance = Place();
  lance.SetRotation(Euler({0, 45, 0}));
  // Covers 6 ahead, 0.5 to each side and heights 0 to 2, turned by 45 degrees. The enemy beside it
  // is 1.41 off the axis, beyond 0.5 plus its own radius of 0.5, and the one above starts at 2.1.
  Record(lance.Add<BoxTrigger>("Area", Vec3{0, 1, 3}, Vec3{1, 2, 6}));
  Enemy("ahead", {4, 0, 4});
  Enemy("beside", {3, 0, 1});
  Enemy("above", {2, 2.1f, 2});
  // The crates are not turned, so they reach 0.71 across the lance's axis, 1.21 with the lance's
  // half width. The first is 0.71 off the axis and is hit; the second is 1.41 off and is missed.
  for (const auto& [name, position] : {std::pair{"crate", Vec3{2, 1, 3}}, {"missed crate", Vec3{1, 1, 3}}}) {
    Object& crate = Place(position);
    crate.name = name;
    crate.Add<BoxTrigger>("Enemy", Vec3{}, Vec3{1});
  }
  EXPECT_THAT(Step(), ElementsAre("+ahead", "+crate"));
}

TEST_F(TriggerTest, CallbacksMayDestroyMakeSwitchAndThrow) {
  auto& area = Place().Add<CapsuleTrigger>("Area", Vec3{}, 3.0f);
  area.Watch("Enemy", [&](Trigger& other) {
    const std::string name = other.object().name;
    log.push_back(name);
    other.object().Destroy();
    if (name == "thrower") throw std::runtime_error("broken");
    // Made in the middle of the reporting, so it is met only in the next frame.
    if (name == "splitter") Enemy("last", {});
    if (name == "last") area.SetEnabled(false);
  });
  Enemy("thrower", {});
  Enemy("splitter", {});
  EXPECT_THAT(Step(), ElementsAre("thrower", "splitter"));
  EXPECT_THAT(std::exchange(app.faults, {}), ElementsAre("broken"));

  Enemy("too late", {});
  // The callback for "last" switches the area off, which cancels the report of "too late" in the
  // same frame.
  EXPECT_THAT(Step(), ElementsAre("last"));
  EXPECT_THAT(Step(), IsEmpty());
}

}  // namespace
}  // namespace engine
