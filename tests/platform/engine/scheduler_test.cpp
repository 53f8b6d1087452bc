/*
 * Checks coroutines, timers and tweens by stepping an app at 60 frames a second and counting what
 * has run. Work is started on an owner object, which decides how long it may live: routines end
 * when it is switched off, timers and tweens only when it is destroyed. Several tests end or
 * complete work from inside its own callbacks, where a scheduler is easiest to upset.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Scheduling : public support::EngineTest {
 protected:
  // Never returns, so it ends only from outside. The parameters are taken by value to live in the
  // coroutine's frame; references could dangle after the first wait.
  Routine Count(Wait wait, Action each = {}) {
    for (;;) {
      ++count;
      if (each) each();
      co_await wait;
    }
  }
  Routine FailLater() {
    co_await Seconds(0.1f);
    throw std::runtime_error("inner");
  }
  Routine Outer() {
    try {
      co_await FailLater();
    } catch (const std::runtime_error&) {
      ++count;
    }
    co_await FailLater();
    // Not reached: the second failure is not caught and ends the routine, so the count stays at 1.
    ++count;
  }

  Object& owner = root().AddChild("owner");
  int count = 0;
};

TEST_F(Scheduling, ARoutineRunsAtOnceAndThenOnItsClock) {
  owner.Start(Count(Seconds(0.1f)));
  EXPECT_EQ(count, 1);
  // Five frames are 0.083 s, still short of 0.1; the sixth wakes the routine.
  Step(5);
  EXPECT_EQ(count, 1);
  Step();
  EXPECT_EQ(count, 2);

  // Stops the scaled clock and with it the first routine. The second counts real time: once at the
  // start and twice in the following second, which takes the count from 2 to 5.
  SetTimeScale(0);
  owner.Start(Count(RealSeconds(0.5)));
  Step(60);
  EXPECT_EQ(count, 5);
}

TEST_F(Scheduling, ANestedRoutineHandsItsExceptionUp) {
  const RoutineHandle outer = owner.Start(Outer());
  Step(12);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(outer);
  EXPECT_THAT(TakeFaults(), ElementsAre("inner"));
}

TEST_F(Scheduling, ARoutineMayEndItselfInAnyWay) {
  RoutineHandle self;
  const std::function<void(Object&)> ways[] = {
      [&](Object&) { std::exchange(self, {}).Stop(); },
      [](Object& object) { object.Restart(); },
      [](Object& object) { object.Destroy(); },
  };
  for (const auto& end : ways) {
    Object& object = root().AddChild("object");
    count = 0;
    self = object.Start(Count(NextFrame(), [&] {
      // Acts on the third run, by when Start has returned and self is set. The routine still goes
      // on to its next wait but must not be resumed from there.
      if (count == 3) end(object);
    }));
    Step(10);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(self);
  }
}

TEST_F(Scheduling, TimersAndTweensOutlastASwitchButNotTheirOwner) {
  float value = 0;
  owner.Every(0.5, [this] { ++count; });
  owner.To(value, 2, 2).Eased(Ease::Linear).OnComplete([this] { count = -1; });
  owner.SetActive(false);
  Step(60);
  owner.Destroy();
  Step(120);
  // Two ticks in the first second and none after the destruction. A count of -1 would mean that
  // the tween had completed although its owner was gone.
  EXPECT_EQ(count, 2);
  EXPECT_NEAR(value, 1, 0.02);
}

TEST_F(Scheduling, ATweenMayBeCompletedFromAnotherOnesCompletion) {
  float first = 0, second = 0;
  std::vector<std::string> order;
  Tween early, late;
  early = owner.To(first, 1, 0.1f).OnComplete([&] {
    late.Complete();
    order.push_back("early");
  });
  late = owner.To(second, 5, 10).OnComplete([&] {
    // Completes a tween whose completion is already running, which must not run it again. The next
    // line replaces the handle of the very tween being completed.
    std::exchange(early, {}).Complete();
    late = owner.To(second, 9, 0.1f);
    order.push_back("late");
  });
  Step(6);
  EXPECT_THAT(order, ElementsAre("late", "early"));
  EXPECT_EQ(second, 5);
  Step(6);
  EXPECT_EQ(second, 9);
}

TEST_F(Scheduling, ASequenceKeepsItsOrderWhenPlayedAndWhenCompleted) {
  // Both ways must give the same result. The parts last 0.2, 1 and 0.1 s, which is 78 frames,
  // while 3 frames leave nearly all of it to Complete. Completing a sequence that has already
  // ended adds nothing.
  for (const bool played : {true, false}) {
    float value = 4;
    Vec2 punched{1, 1};
    std::vector<float> seen;
    const Tween sequence = owner.Sequence()
                               .Then(owner.From(value, 0, 0.1f))
                               .With(owner.Punch(punched, {0, 20}, 0.2f))
                               .ThenCall([&] { seen.push_back(value); })
                               .ThenWait(1)
                               .Then(owner.To(value, 8, 0.1f))
                               .OnComplete([&] { seen.push_back(value); });
    // From applies its starting value at once and then returns to 4, the value found.
    EXPECT_EQ(value, 0);
    Step(played ? 78 : 3);
    EXPECT_EQ(sequence.running(), !played);
    sequence.Complete();
    EXPECT_THAT(seen, ElementsAre(4, 8));
    EXPECT_NEAR(punched.y, 1, 1e-4);
  }
}

TEST_F(Scheduling, TheTypewriterSplitsNeitherLettersNorTags) {
  std::string shown;
  owner.Typewriter(shown, "가<color=red>나</color>", 1);
  // Two visible letters share one second, 30 frames each. Tags take no time of their own, and the
  // opening one appears only together with its letter.
  Step(31);
  EXPECT_EQ(shown, "가");
  Step(29);
  EXPECT_EQ(shown, "가<color=red>나</color>");
}

TEST(Arithmetic, RoundsToEvenAndSaturates) {
  EXPECT_EQ(RoundHalfToEven(2.5), 2);
  EXPECT_EQ(RoundHalfToEven(3.5), 4);
  // The value exceeds the 64-bit range, where a plain conversion would be undefined behaviour; NaN
  // becomes 0 for the same reason.
  EXPECT_EQ(Saturate<std::int64_t>(1e19), INT64_MAX);
  EXPECT_EQ(Saturate<int>(-1e10), INT32_MIN);
  EXPECT_EQ(Saturate<int>(std::nan("")), 0);
}

}  // namespace
}  // namespace engine
