/*
 * Runs SweepProgress with two callbacks from the fixture, a check that may refuse with a toast and
 * a payment. Start asks the check before it shows the bar, and five seconds later the check is
 * asked again, so only a second yes leads to the payment. The fixture counts both calls, which
 * exposes a missing or doubled one.
 */
#include "game/world/modes/sweep.h"

#include <cmath>

#include "game/shell/hub.h"
#include "support/game_test.h"

namespace game {
namespace {

// A sweep that pays one coin per floor, as long as the floors are there.
class Sweep : public support::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    progress.emplace("testSweep");
  }
  void TearDown() override {
    // The progress stands in the scene, so it goes before the scene does.
    progress.reset();
    MainSceneTest::TearDown();
  }

  SweepProgress& sweep() { return *progress; }
  bool Start(int count) {
    // The count is captured by value, so a sweep checks and pays the number it was started with.
    return sweep().Start(
        "sweeping", [this, count] { return MaySweep(count); }, [this, count] { paid += count; });
  }
  bool MaySweep(int count) {
    ++checks;
    if (count <= floorsLeft) return true;
    Toast("not so far");
    return false;
  }

  std::optional<SweepProgress> progress;
  int floorsLeft = 10;
  int paid = 0;
  int checks = 0;
};

TEST_F(Sweep, FillsInFiveSecondsThenPaysOnce) {
  ASSERT_TRUE(Start(3));
  game.Step();
  EXPECT_TRUE(game.Visible("testSweep/t_SweepProgressBar"));
  EXPECT_EQ(game.Text("testSweep/t_SweepProgressTitle"), "sweeping");

  game.Wait(2.5);
  EXPECT_NEAR(sweep().sweepProgressBar.fill, 0.5, 0.02);
  EXPECT_THAT(game.Text("testSweep/t_SweepProgressBar"), testing::MatchesRegex("(49|50)%"));
  game.Back();
  EXPECT_TRUE(sweep().on) << "the back key waits for the end";
  EXPECT_EQ(paid, 0);

  game.Wait(2.6);
  EXPECT_EQ(paid, 3);
  EXPECT_EQ(checks, 2);
  EXPECT_FALSE(sweep().running() || sweep().on);
  // The run is over at once, but its window needs a moment to go.
  game.Wait(1);
  EXPECT_FALSE(game.Visible("testSweep"));
  EXPECT_EQ(BackStack::Count(), 0);
}

TEST_F(Sweep, WritesTheShareToTheNearestOrTheWholePerCent) {
  for (const auto percent : {SweepProgress::Percent::Rounded, SweepProgress::Percent::Truncated}) {
    const bool rounded = percent == SweepProgress::Percent::Rounded;
    progress.reset();
    progress.emplace("testSweep", percent);
    ASSERT_TRUE(Start(1));
    bool differs = false;
    for (int frame = 0; frame < 60; ++frame) {
      game.Step();
      const float done = sweep().sweepProgressBar.fill * 100;
      // Looks for a step where the two ways part: 1.67 rounds to 2 but is cut to 1. Without one
      // the comparison would prove nothing.
      differs = differs || std::lround(done) != static_cast<long>(done);
      const long shown = rounded ? std::lround(done) : static_cast<long>(done);
      EXPECT_EQ(game.Text("testSweep/t_SweepProgressBar"), std::to_string(shown) + "%") << rounded;
    }
    EXPECT_TRUE(differs) << "no step fell where the two differ";
    game.Wait(5.1);
    // The sum runs on over both passes, one coin each.
    EXPECT_EQ(paid, rounded ? 1 : 2);
  }
}

TEST_F(Sweep, OneAtATimeWithItsOwnInputs) {
  ASSERT_TRUE(Start(3));
  game.Wait(1);
  // The refused start must not touch the running one, which still pays three.
  EXPECT_FALSE(Start(5));
  game.Wait(5);
  EXPECT_EQ(paid, 3);

  ASSERT_TRUE(Start(5)) << "the next may start once the first is done";
  game.Wait(5.1);
  EXPECT_EQ(paid, 8);
}

TEST_F(Sweep, RefusesAtTheStartOrPaysNothingWhenTheEndNoLongerAllows) {
  EXPECT_FALSE(Start(11));
  EXPECT_EQ(LastToast(), "not so far");
  EXPECT_FALSE(sweep().on);

  ASSERT_TRUE(Start(10));
  game.Wait(3);
  // Ten floors were allowed at the start, but nine remain at the end, so the second check refuses.
  floorsLeft = 9;
  game.Wait(2.1);
  EXPECT_EQ(LastToast(), "not so far");
  EXPECT_EQ(paid, 0);
  EXPECT_FALSE(sweep().running() || sweep().on);
}

}  // namespace
}  // namespace game
