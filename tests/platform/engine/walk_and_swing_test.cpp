/*
 * Walks and swings a figure through its widgets, as a player would. The joystick sets an animator
 * flag, the "Run" state lets the object move, and the "Attack" event copies the names then in
 * reach into the list of those struck. The test steps frames until the figure has rounded a rock,
 * then presses the button and looks at that list.
 */
#include "platform/engine/animator.h"
#include "platform/engine/model.h"
#include "platform/engine/nav_agent.h"
#include "platform/engine/trigger.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"
#include "support/bare_app_test.h"

namespace engine {
namespace {

// A figure put together as the game's fighters are, from widgets, navigation, clips and triggers.
class Fighter : public Component {
 public:
  Fighter() {
    AddFigure(object(), "Mannequin");
    object().Add<NavAgent>();
    object()
        .Add<CapsuleTrigger>("Reach", Vec3{0, 1, 1}, 1.0f)
        .Watch(
            "Enemy", [this](Trigger& other) { inReach_.push_back(other.object().name); },
            [this](Trigger& other) { std::erase(inReach_, other.object().name); });
    animator().On("Attack", [this] { struck.insert(struck.end(), inReach_.begin(), inReach_.end()); });
  }

  Animator& animator() { return object().Get<Animator>(); }

  // The canvas comes first because the two controls take it in their constructors.
  ui::Canvas canvas{"controls", 0};
  ui::Joystick joystick{canvas, "joystick"};
  ui::Button attack{canvas, "attack", [this] { animator().SetBool("Attack_on", true); }};
  std::vector<std::string> struck;

 private:
  void OnFrame() override {
    animator().SetBool("Move_on", joystick.held());
    // The flag alone moves nothing: the figure stays put until the animator has reached "Run".
    if (!joystick.held() || !animator().InState("Run")) return;
    // An axis of (1, 0) gives the direction (0, 0, 1), so pushing right walks towards +z.
    object().SetRotation(LookRotation({-joystick.axis().y, 0, joystick.axis().x}));
    object().SetPosition(object().position() + object().forward() * 5.0f * DeltaTime());
  }

  std::vector<std::string> inReach_;
};

using WalkAndSwingTest = BareAppTest;

TEST_F(WalkAndSwingTest, TheJoystickLeadsRoundARockAndTheSwingHitsWhatIsInReach) {
  Place().Add<NavMesh>(WalkableArea{.outline = {{-10, 0, -12}, {10, 0, -12}, {10, 0, 12}, {-10, 0, 12}},
                                    .obstacles = {{{}, 2}}});
  // The walk begins at x = 1.5, inside the rock's radius of 2, so a straight line would run into
  // it. "passed" enters the reach and must leave it again; "ahead" is about 1.5 in front of the
  // stopping point at z = 5.5.
  for (const auto& [name, position] :
       {std::pair{"passed", Vec3{1.5f, 0, -5}}, {"ahead", Vec3{2.4f, 0, 7}}, {"far", Vec3{-6, 0, 7}}}) {
    Object& dummy = Place(position);
    dummy.name = name;
    dummy.Add<CapsuleTrigger>("Enemy", kUp, 0.5f, 2.0f);
  }
  Fighter& fighter = Place({1.5f, 0, -8}).Add<Fighter>();

  ui::TheScreen().Post([&] { fighter.joystick.Move({1, 0}); });
  for (int frame = 0; frame < 600 && fighter.object().position().z < 5.5f; ++frame) {
    app.Step();
    // The slack of 0.1 allows for small errors along the rim.
    ASSERT_GT(Distance(fighter.object().position(), {}), 1.9f);
  }
  ASSERT_GE(fighter.object().position().z, 5.5f);

  ui::TheScreen().Post([&] {
    fighter.joystick.Release();
    fighter.attack.Press();
    fighter.attack.Release(true);
  });
  // The blow falls with the clip's event, between 0.4 and 0.8 seconds, and not with the press.
  app.Advance(0.4);
  EXPECT_THAT(fighter.struck, testing::IsEmpty());
  app.Advance(0.4);
  EXPECT_THAT(fighter.struck, testing::ElementsAre("ahead"));
}

}  // namespace
}  // namespace engine
