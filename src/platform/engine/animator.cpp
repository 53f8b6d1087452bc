#include "platform/engine/animator.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/engine/listed.h"

namespace engine {
namespace {

// Lengths and times are floats, so a clip of 30 frames would otherwise sometimes need a 31st.
constexpr double kTolerance = 1e-6;
// No real speed gets near it; it keeps an absurd one from stalling the frame.
constexpr int kMostLegsAFrame = 1000;

}  // namespace

void Animator::SetController(std::string_view name) { SetController(Loaded<AnimatorController>(name)); }

void Animator::SetController(const AnimatorController& controller) {
  controller_ = &controller;
  for (const AnimatorParameter& start : controller.parameters) {
    if (std::ranges::count(parameters_, start.name, &AnimatorParameter::name) == 0)
      parameters_.push_back(start);
  }
  Enter(0, 0);
}

void Animator::On(std::string event, Handler handler) {
  handlers_.emplace_back(std::move(event), std::move(handler));
}

void Animator::On(std::string event, Action action) {
  On(std::move(event), [action = std::move(action)](const ClipEvent&) { action(); });
}

void Animator::Play(std::string_view state, float fade) {
  if (!HasState(state)) {
    throw std::invalid_argument(fmt::format("the animator of {} has no state {}", object().name, state));
  }
  Enter(controller_->FindState(state), fade);
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = std::ranges::find(parameters_, name, &AnimatorParameter::name);
  if (found == parameters_.end()) {
    parameters_.push_back({std::string(name), value});
  } else {
    found->value = value;
  }
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name, &AnimatorParameter::name);
  return found == parameters_.end() ? 0 : found->value;
}

void Animator::OnFrame() {
  if (!controller_) return;
  const double seconds = realTime ? kStep : App::Current().deltaTime();
  fadeLeft_ -= static_cast<float>(seconds);
  Advance(seconds);
  // The new state announces itself in the same frame.
  if (live() && TakeTransition(false)) Advance(0);
}

void Animator::OnDisabled() {
  if (controller_) Enter(0, 0);
}

void Animator::Enter(int state, float fade) {
  previous_ = std::exchange(current_, {&controller_->states.at(state), 0});
  stateIndex_ = state;
  nextEvent_ = 0;
  ++entries_;
  fade_ = fadeLeft_ = fade;
}

// Goes from exit to exit, so that time left over at the end of one clip is spent in the next.
void Animator::Advance(double seconds) {
  for (int leg = 0; leg < kMostLegsAFrame; ++leg) {
    const AnimatorState& state = *current_.state;
    const double factor = state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter);
    const double rate = std::max(0.0f, speed) * std::max(0.0, factor) / state.seconds;
    const double exit = NextExit();
    const bool arrives = current_.time + seconds * rate >= exit - kTolerance;
    if (arrives && rate > 0) seconds = std::max(0.0, seconds - (exit - current_.time) / rate);
    current_.time = arrives ? exit : current_.time + seconds * rate;

    if (!FireDueEvents() || !arrives) return;
    if (TakeTransition(true) || current_.time < 1) continue;
    if (!state.loop) return;
    current_.time = 0;
    nextEvent_ = 0;
  }
}

// False when a handler has left the state.
bool Animator::FireDueEvents() {
  const int entry = entries_;
  const std::vector<ClipEvent>& events = current_.state->events;
  while (nextEvent_ < events.size() && events[nextEvent_].at <= current_.time + kTolerance) {
    const ClipEvent& event = events[nextEvent_++];
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
      // A copy, since a handler may add others.
      if (handlers_[i].first == event.name) Guard([&] { Handler(handlers_[i].second)(event); });
    }
    if (entry != entries_) return false;
  }
  return true;
}

bool Animator::Leaves(const AnimatorTransition& transition) const {
  return transition.from == stateIndex_ ||
         (transition.from == AnimatorTransition::kAnyState && transition.to != stateIndex_);
}

// The next moment at which a transition may be due; at the latest the clip's end.
double Animator::NextExit() const {
  double exit = 1;
  for (const AnimatorTransition& transition : controller_->transitions) {
    if (Leaves(transition) && transition.after > current_.time)
      exit = std::min<double>(exit, transition.after);
  }
  return exit;
}

bool Animator::TakeTransition(bool atExit) {
  const bool finished = !current_.state->loop && current_.time >= 1;
  const auto holds = [this](const AnimatorParameter& wanted) {
    return GetFloat(wanted.name) == wanted.value;
  };
  for (const AnimatorTransition& transition : controller_->transitions) {
    const bool due = atExit ? finished || transition.after == current_.time : transition.after == 0;
    if (due && Leaves(transition) && std::ranges::all_of(transition.conditions, holds)) {
      Enter(transition.to, transition.fade);
      return true;
    }
  }
  return false;
}

}  // namespace engine
