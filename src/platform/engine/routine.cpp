/*
 * Connects coroutines to the scheduler through the RoutineState that a whole chain of nested
 * routines shares. A wait stores the innermost frame and its due time there, and a nested routine
 * hands control back to its caller when it ends.
 */
#include "platform/engine/routine.h"

#include "platform/engine/app.h"
#include "platform/engine/scheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() { error = std::current_exception(); }

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  frame_.promise().state = caller.promise().state;
  frame_.promise().caller = caller;
  // Returning the frame runs the nested routine at once, without a trip through the scheduler.
  return frame_;
}

void Routine::await_resume() {
  // An error in a nested routine surfaces at the caller's `co_await`, where it can be caught.
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

bool RoutineHandle::running() const { return state_ && state_->Running(); }

void RoutineHandle::Stop() {
  if (state_) state_->ended = true;
}

void Wait::await_suspend(Routine::Frame frame) const {
  RoutineState& state = *frame.promise().state;
  state.waiting = frame;
  state.realTime = realTime;
  state.due = (realTime ? RealTime() : GameTime()) + seconds;
  state.waitFrame = FrameCount();
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace engine
