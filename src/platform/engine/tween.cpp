/*
 * Plays tweens and sequences by seeking them to a time since their start. The setters write to the
 * state shared by all copies of a handle, and the scheduler then seeks it with a growing time. A
 * sequence is a tween with steps: it seeks each step that is due with the time since that step's
 * start.
 */
#include "platform/engine/tween.h"

#include <algorithm>
#include <numbers>

#include "platform/engine/scheduler.h"

namespace engine {
namespace {

float Apply(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InBack:
      // Dips below 0 before it rises: about -0.088 at t = 0.5. `OutBack` mirrors this and
      // overshoots 1.
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack:
      return 1 - Apply(Ease::InBack, 1 - t);
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
  }
  return t;
}

void AddStep(TweenState& sequence, double start, const std::shared_ptr<TweenState>& tween) {
  tween->inSequence = true;
  sequence.steps.push_back({start, tween});
  // The length is read now, so delay and loops must be set on a tween before it is added.
  sequence.duration = std::max(sequence.duration, start + tween->Length());
}

constexpr double kForEver = std::numeric_limits<double>::infinity();

}  // namespace

// The delay counts once, not per pass: delay 1, duration 2 and 3 loops make 7.
double TweenState::Length() const { return loops < 0 ? kForEver : delay + duration * loops; }

void TweenState::Seek(double time) {
  if (time + kTimeTolerance < delay) return;
  const bool last = time + kTimeTolerance >= Length();
  const double played = std::max(time - delay, 0.0);

  for (std::size_t i = 0; i < steps.size() && Running(); ++i) {
    // Copied, because a callback may add steps and so move the vector's contents.
    const Step step = steps[i];
    if (!step.tween->Running()) continue;
    // At the end every step still running is completed, even one whose start was not reached.
    // Before that, a step starting at 2 is sought to 0.5 when 2.5 has been played.
    if (last || played + kTimeTolerance >= step.start)
      step.tween->Seek(last ? kForEver : played - step.start);
  }
  // A step's callback may have killed or completed this very sequence.
  if (!Running()) return;

  if (last) {
    // Set before the callbacks, so that completing or seeking this tween from within them does not
    // run the completion twice.
    ended = true;
    // An even number of yoyo passes ends where it began; otherwise the end is 1, whatever the
    // easing.
    if (apply) apply(yoyo && loops > 0 && loops % 2 == 0 ? 0 : 1);
    if (const Action completion = std::exchange(onComplete, nullptr)) completion();
  } else if (apply && duration > 0) {
    double pass = 0;
    // With duration 2, a played time of 5 is pass 2 at progress 0.5. Passes count from 0, so with
    // yoyo the odd ones run backwards.
    const auto progress = static_cast<float>(std::modf(played / duration, &pass));
    apply(Apply(ease, yoyo && std::fmod(pass, 2) == 1 ? 1 - progress : progress));
  }
}

Tween Tween::RealTime(bool realTime) const {
  state_->realTime = realTime;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  state_->delay = seconds;
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  state_->ease = ease;
  return *this;
}

Tween Tween::Loops(int count, bool yoyo) const {
  state_->loops = count;
  state_->yoyo = yoyo;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  state_->onComplete = std::move(action);
  return *this;
}

Tween Tween::Then(const Tween& next) const {
  AddStep(*state_, state_->duration, next.state_);
  return *this;
}

Tween Tween::With(const Tween& other) const {
  AddStep(*state_, state_->steps.empty() ? 0 : state_->steps.back().start, other.state_);
  return *this;
}

Tween Tween::ThenWait(float seconds) const {
  // Only the end moves, so a following `Then` starts later, while `With` still joins the last
  // step.
  state_->duration += seconds;
  return *this;
}

Tween Tween::ThenCall(std::function<void()> action) const {
  // An empty sequence has length 0 and completes as soon as it is reached, which makes the call.
  return Then(state_->owner->Sequence().OnComplete(std::move(action)));
}

bool Tween::running() const { return state_ && state_->Running(); }

void Tween::Kill() const {
  if (state_) state_->ended = true;
}

void Tween::Complete() const {
  // The completion may well overwrite this handle, so the state is held apart from it.
  if (const std::shared_ptr<TweenState> state = state_; running()) state->Seek(kForEver);
}

}  // namespace engine
