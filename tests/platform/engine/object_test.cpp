/*
 * Pins down the order in which objects and scenes call their components. A Probe writes each
 * callback into the fixture's event list, and a test steps the app, takes the list and compares it
 * with the exact sequence expected. Take empties the list, so each comparison covers only what
 * happened since the last one. Further tests cover faults, reparenting, separate apps and the
 * frame clock.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

// Notes its callbacks as "<object>:<event>".
class Probe : public Manager<Probe> {
 public:
  explicit Probe(Events& events) : events_(events) {}
  // Lets a test act from inside a callback, after the event has been noted.
  Action onFrame, onDisabled;

 private:
  void Note(const char* event) { events_.push_back(object().name + ":" + event); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("on"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    Note("frame");
    if (onFrame) onFrame();
  }
  void OnDisabled() override {
    Note("off");
    if (onDisabled) onDisabled();
  }
  void OnDestroyed() override { Note("destroyed"); }
  void OnQuit() override { Note("quit"); }

  Events& events_;
};

class Objects : public support::EngineTest {
 protected:
  Probe& AddProbe(Object& parent, std::string name) {
    return parent.AddChildWith<Probe>(std::move(name), events);
  }
  Events Take() { return std::exchange(events, {}); }
  Events events;
};

TEST_F(Objects, CallbacksFollowTheSwitchOfAnAncestor) {
  Object& group = root().AddChild("group");
  group.SetActive(false);
  AddProbe(group, "a");
  Step();
  // Creation is reported even below a switched-off ancestor; everything else waits until the group
  // is on.
  EXPECT_THAT(Take(), ElementsAre("a:created"));

  group.SetActive(true);
  Step();
  group.Restart();
  Step();
  // Restart switches off and on again but does not repeat "first", which comes once in a
  // component's life.
  EXPECT_THAT(Take(), ElementsAre("a:on", "a:first", "a:frame", "a:off", "a:on", "a:frame"));
  app.Quit();
  EXPECT_THAT(Take(), ElementsAre("a:quit", "a:off", "a:destroyed"));
}

TEST_F(Objects, DestructionInsideTheFrameWalkWaitsForItsEnd) {
  Probe& first = AddProbe(root(), "a");
  // Held by handle, since the test looks at it after its destruction, when a plain reference would
  // dangle.
  const Handle<Probe> second = AddProbe(root(), "b");
  first.onFrame = [&] {
    first.object().Destroy();
    // Destroying twice must not report twice. The object b still gets its frame, because
    // destruction waits until all components have had theirs.
    second->object().Destroy();
    second->object().Destroy();
  };
  // Adds an object in the middle of the destruction. It is created and switched on at once,
  // between "a:off" and "a:destroyed", but gets no frame in this step.
  first.onDisabled = [&] { AddProbe(root(), "c"); };
  Take();
  Step();
  EXPECT_THAT(Take(), ElementsAre("a:first", "b:first", "a:frame", "b:frame", "a:off", "c:created", "c:on",
                                  "a:destroyed", "b:off", "b:destroyed"));
  EXPECT_FALSE(second);
  EXPECT_THROW(second->live(), std::logic_error);
}

TEST_F(Objects, AFaultStaysInItsCallback) {
  AddProbe(root(), "a").onFrame = [] { throw std::runtime_error("broken"); };
  AddProbe(root(), "b");
  Step();
  EXPECT_THAT(Take(), testing::Contains("b:frame"));
  EXPECT_THAT(TakeFaults(), ElementsAre("broken"));
}

TEST_F(Objects, ReparentingKeepsThePlaceInTheWorld) {
  Object& turned = root().AddChild("turned");
  turned.localPosition = {10, 0, 0};
  turned.localRotation = Euler({0, 90, 0});
  turned.localScale = Vec3{2};
  Object& child = turned.AddChild("child");
  child.localPosition = {0, 0, 1};
  // The child's 1 ahead is doubled by the scale and turned to the right by the 90 degrees, so 10 +
  // 2 gives 12.
  EXPECT_LT(Distance(child.position(), {12, 0, 0}), 1e-5);

  child.SetParent(root());
  EXPECT_LT(Distance(child.localPosition, {12, 0, 0}), 1e-5);
  EXPECT_LT(Distance(child.forward(), kRight), 1e-5);
  // An object cannot hang below its own descendant, as the tree would become a loop.
  EXPECT_THROW(child.SetParent(child.AddChild("below")), std::logic_error);
}

TEST_F(Objects, ASceneIsWholeBeforeItsCallbacksAndEndsBeforeTheNext) {
  struct Hold : Service {
    bool holds = false;
    bool HoldsScene() const override { return holds; }
  };
  DefineScene("one", [this](Object& scene) {
    AddProbe(scene, "a");
    events.push_back("built");
  });
  DefineScene("map", [](Object&) {});
  DefineScene("two", [this](Object& scene) { AddProbe(scene, "b"); });
  LoadScene("one");
  Step();
  // "built" comes first: the callbacks of new objects are kept back until the scene's builder has
  // returned.
  EXPECT_THAT(Take(), ElementsAre("built", "a:created", "a:on"));
  LoadScene("map", LoadMode::Additive);
  Step();

  Use<Hold>().holds = true;
  const auto load = LoadScene("two");
  // While a service holds the scene, the load stays pending and the old scenes live on, the
  // additive one included. One step after the release, both are gone.
  Step(3);
  EXPECT_FALSE(load->done);
  EXPECT_NE(FindScene("map"), nullptr);
  Use<Hold>().holds = false;
  Take();
  Step();
  EXPECT_THAT(Take(), ElementsAre("a:frame", "a:off", "a:destroyed", "b:created", "b:on"));
  EXPECT_EQ(FindScene("map"), nullptr);
  EXPECT_EQ(Probe::instance().object().name, "b");
}

TEST_F(Objects, TwoAppsShareNothingAndOneSeedGivesOneHistory) {
  AddProbe(root(), "a");
  // Scripts only draws from the range 0 to 1001. The roll in the other range still comes from the
  // seed, so the second app's first draw can match it.
  app.random().Script(0, 1001, {7});
  const int roll = RandomInt(0, 1000000);
  EXPECT_EQ(RandomInt(0, 1001), 7);

  App other;
  const App::Scope scope(other);
  EXPECT_EQ(Probe::find(), nullptr);
  EXPECT_EQ(RandomInt(0, 1000000), roll);
}

TEST_F(Objects, CatchingUpAfterAStallIsBounded) {
  // A frame lasts 1/60 s: 0.01 s is too little, and the second 0.01 s makes up one frame with a
  // rest. A stall of 60 s would be 3600 frames but is cut to 30.
  EXPECT_EQ(app.Advance(0.01), 0);
  EXPECT_EQ(app.Advance(0.01), 1);
  EXPECT_EQ(app.Advance(60), 30);
}

}  // namespace
}  // namespace engine
