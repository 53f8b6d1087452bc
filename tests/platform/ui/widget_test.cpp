/*
 * Builds small widget trees on two canvases and works them as a finger would, by pressing,
 * releasing, tapping and typing. Whether a widget can be reached is asked of the screen, which
 * looks at everything lying over it and not at the widget alone. Widgets are plain locals and
 * members made after their parents, so each is destroyed before the parent it hangs on.
 */
#include "platform/ui/controls.h"
#include "platform/ui/list.h"
#include "platform/ui/screen.h"
#include "support/engine_test.h"

namespace ui {
namespace {

class Widgets : public support::EngineTest {
 protected:
  // Obstacle gives its reason as text, and an empty text means that nothing is in the way.
  bool Reachable(const Widget& widget) { return TheScreen().Obstacle(widget).empty(); }

  // The canvas with the higher number lies over the other.
  Canvas front{"front", 2};
  Canvas back{"back", 1};
  Panel window{back, "window"};
};

TEST_F(Widgets, AFingerReachesOnlyWhatIsShownEnabledAndUncovered) {
  Button button{window, "button"};
  Panel dialog{front, "dialog", kHidden};
  Button ok{dialog, "ok"};
  dialog.blocking = true;
  EXPECT_EQ(TheScreen().Find("dialog/ok"), &ok);
  EXPECT_TRUE(Reachable(button));
  EXPECT_FALSE(Reachable(ok));

  dialog.Show();
  EXPECT_EQ(TheScreen().Obstacle(button), "it lies under dialog");
  EXPECT_TRUE(Reachable(ok));
  dialog.inert = true;
  EXPECT_FALSE(Reachable(ok));

  // The dialog is still shown and blocking, but a disabled canvas covers nothing.
  front.enabled = false;
  EXPECT_TRUE(Reachable(button));
  button.interactable = false;
  EXPECT_FALSE(Reachable(button));
}

// A window opened from a blocking one is drawn over it, and its close uncovers the one beneath again.
TEST_F(Widgets, OnAStackOfWindowsTheOneShownLastIsOnTop) {
  front.stacksWindows = true;
  Panel shop{front, "shop", kHidden}, lobby{front, "lobby", kHidden};
  Button buy{shop, "buy"}, enter{lobby, "enter"};
  lobby.blocking = true;
  Panel hud{back, "hud"}, alerts{back, "alerts"};

  lobby.Show();
  // The shop was made first and would lie under the lobby if showing it did not move it to the end
  // of the children.
  shop.Show();
  EXPECT_TRUE(Reachable(buy));
  EXPECT_EQ(front.children().back(), &shop);
  shop.Hide();
  EXPECT_TRUE(Reachable(enter));

  // Elsewhere the order stays as it was made.
  hud.Hide();
  hud.Show();
  EXPECT_EQ(back.children().back(), &alerts);
}

TEST_F(Widgets, HidingAHeldButtonReleasesItWithoutAClick) {
  int clicks = 0, releases = 0;
  Button button{window, "button", [&] { ++clicks; }};
  button.onRelease = [&] { ++releases; };
  button.Press();
  // Hiding the parent is enough to let the button go. The real release that follows finds nothing
  // held, so it neither clicks nor counts twice.
  window.Hide();
  button.Release(true);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, ARowMayRemoveItself) {
  List<Button> list{window, "list", 3};
  // A handle, because the row is destroyed during its own click and a reference would then dangle.
  const engine::Handle<Button> first = list[0];
  Button& last = list[2];
  first->onClick = [&] { list.RemoveAt(0); };
  TheScreen().Post([&] {
    first->Press();
    first->Release(true);
  });
  Step();
  EXPECT_FALSE(first);
  // The row itself survives, and only its index moves from 2 to 1.
  EXPECT_EQ(last.Path(), "window/list/1");
  EXPECT_THROW(list[2], std::out_of_range);
}

TEST_F(Widgets, ValuesStayWithinTheirLimits) {
  std::vector<float> reported;
  Slider slider{window, "slider", [&](float value) { reported.push_back(value); }};
  slider.SetLimits(1, 10);
  slider.Set(99);
  slider.SetSilently(8);
  slider.SetLimits(1, 5);
  // Raising the lower limit lifts the value to 1, 99 is cut to 10, the silent 8 is not reported,
  // and the new upper limit pulls it down to 5.
  EXPECT_THAT(reported, testing::ElementsAre(1, 10, 5));

  Input input{window, "input"};
  input.limit = 2;
  // The limit counts characters, not bytes: each of these takes three bytes in UTF-8.
  input.Type("가나다");
  EXPECT_EQ(input.text, "가나");

  ToggleGroup group;
  Toggle one{window, "one"}, two{window, "two"};
  group.Add(one);
  group.Add(two);
  one.Tap();
  two.Tap();
  // Tapping the selected toggle again does not clear the choice.
  two.Tap();
  EXPECT_EQ(group.selected(), 1);
}

}  // namespace
}  // namespace ui
