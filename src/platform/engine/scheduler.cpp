/*
 * Steps the started routines and tweens and drops those that have ended. A routine runs to its
 * first wait when started; each wait leaves its frame and due time in the RoutineState, which
 * later steps compare with the clock. Handles share these states, so a stop only marks one, and
 * the sweep after the walk removes it.
 */
#include "platform/engine/scheduler.h"

#include "platform/engine/app.h"

namespace engine {

RoutineHandle Scheduler::Start(Owner& owner, Routine routine, bool timer) {
  auto state = std::make_shared<RoutineState>();
  state->owner = owner;
  state->epoch = owner.routineEpoch_;
  state->timer = timer;
  // Read before the move below, which leaves `routine` without a frame.
  state->waiting = routine.frame_;
  routine.frame_.promise().state = state.get();
  state->root = std::move(routine);
  routines_.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

Tween Scheduler::Add(Owner& owner, float seconds, std::function<void(float)> apply) {
  auto state = std::make_shared<TweenState>();
  state->owner = owner;
  state->epoch = owner.tweenEpoch_;
  state->duration = seconds;
  state->createdFrame = FrameCount();
  state->apply = std::move(apply);
  tweens_.push_back(state);
  return Tween(state);
}

// Tweens go first, so that a routine which waits as long as a tween lasts finds it complete.
void Scheduler::Step() {
  StepTweens();
  StepRoutines();
}

void Scheduler::Resume(RoutineState& state) {
  state.waiting.resume();
  // One resume may pass through several nested routines; only the end of the outermost ends the
  // whole.
  if (!state.root.frame_.done()) return;
  state.ended = true;
  // Rethrows, inside the guard, whatever the routine let escape.
  Guard([&state] { state.root.await_resume(); });
}

// Both walks go by index, because callbacks add to the lists.
void Scheduler::StepTweens() {
  const App& app = App::Current();
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    TweenState& tween = *tweens_[i];
    // A new tween waits for the next frame, and a step of a sequence is moved by that sequence
    // alone.
    if (tween.inSequence || tween.createdFrame == app.frame() || !tween.Running()) continue;
    tween.elapsed += tween.realTime ? kStep : app.deltaTime();
    Guard([&tween] { tween.Seek(tween.elapsed); });
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->inSequence || !tween->Running(); });
}

void Scheduler::StepRoutines() {
  const App& app = App::Current();
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineState& routine = *routines_[i];
    const double now = routine.realTime ? app.realTime() : app.gameTime();
    // The frame check keeps a wait of 0 seconds from ending in the frame in which it began.
    if (now + kTimeTolerance >= routine.due && routine.waitFrame != app.frame() && routine.Running())
      Resume(routine);
  }
  std::erase_if(routines_, [](const auto& routine) {
    if (routine->Running()) return false;
    routine->ended = true;
    // Handles may keep the state longer, so the coroutine frame and its locals are destroyed here.
    routine->root = {};
    return true;
  });
}

}  // namespace engine
