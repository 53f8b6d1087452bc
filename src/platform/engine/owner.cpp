/*
 * Gives every owner its timers, routines and tweens by wrapping them as coroutines or functions of
 * progress and handing them to the app's scheduler together with the owner. Tweens write straight
 * through a reference, so the value must outlive its tween. The helpers above the methods hold the
 * shared arithmetic for moving, swinging and revealing text.
 */
#include "platform/engine/owner.h"

#include <numbers>
#include <optional>
#include <vector>

#include "platform/engine/app.h"
#include "platform/engine/scheduler.h"

namespace engine {
namespace {

// The action is taken by value so that it lives in the coroutine's frame through the wait.
Routine Once(double seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

Routine Repeat(double seconds, Action action) {
  for (;;) {
    co_await Seconds(seconds);
    Guard(action);
  }
}

template <class T>
T Mix(T from, T to, float t) {
  return from + (to - from) * t;
}

Color Mix(Color from, Color to, float t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

template <class T>
Tween MoveTo(Owner& owner, T& value, T target, float seconds) {
  return owner.Animate(seconds, [&value, target, start = std::optional<T>()](float t) mutable {
    // The start is read at the first step and not when the tween is made, so a tween that begins
    // later sets out from where the value is by then.
    if (!start) start = value;
    // The end is set outright, as rounding in the mix could miss it slightly.
    value = t == 1 ? target : Mix(*start, target, t);
  });
}

// Adds `amount`, scaled by a fading `wave` of the progress, on top of the value.
template <class T, class Wave>
Tween Swing(Owner& owner, T& value, T amount, float seconds, Wave wave) {
  const auto apply = [&value, amount, wave, added = T{}](float t) mutable {
    const T next = amount * wave(t) * (1 - t);
    // Takes back the last step's share and adds the new one, so other changes to the value
    // survive. At the end the fade is zero, and with it all that was added.
    value += next - std::exchange(added, next);
  };
  // The wave and the fade are made for even progress, which another easing would warp.
  return owner.Animate(seconds, apply).Eased(Ease::Linear);
}

// One and a half waves over the whole length. At t = 1/6 the sine is 1 and the fade 5/6, so the
// swing reaches about 0.83 of the amount.
float PunchWave(float t) { return std::sin(t * 3 * std::numbers::pi_v<float>); }

// Unrelated frequencies look random, and leave the game's rolls alone.
Vec3 ShakeWave(float time) { return glm::sin(Vec3{71, 97, 53} * time); }

// The lengths at which `text` may be cut: after each whole character that is not part of a markup tag.
std::vector<std::size_t> LetterEnds(const std::string& text) {
  // For "<b>Hi</b>" this gives 0, 4 and 9: nothing, the tag with H, and everything.
  std::vector<std::size_t> ends{0};
  for (std::size_t i = 0; i < text.size();) {
    // A '<' that is never closed counts as a plain letter.
    if (const std::size_t close = text[i] == '<' ? text.find('>', i) : text.npos; close != text.npos) {
      i = close + 1;
      continue;
    }
    do ++i;
    while (i < text.size() && (text[i] & 0xc0) == 0x80);
    // In UTF-8 the bytes after a character's first begin with the bits 10, so the cut never falls
    // inside one.
    ends.push_back(i);
  }
  // The last cut takes in any closing tags, which have no letter after them.
  ends.back() = text.size();
  return ends;
}

Scheduler& TheScheduler() { return App::Current().scheduler(); }

}  // namespace

RoutineHandle Owner::Start(Routine routine) { return TheScheduler().Start(*this, std::move(routine), false); }

RoutineHandle Owner::After(double seconds, Action action) {
  return TheScheduler().Start(*this, Once(seconds, std::move(action)), true);
}

RoutineHandle Owner::Every(double seconds, Action action) {
  return TheScheduler().Start(*this, Repeat(seconds, std::move(action)), true);
}

Tween Owner::To(float& value, float target, float seconds) { return MoveTo(*this, value, target, seconds); }
Tween Owner::To(Vec2& value, Vec2 target, float seconds) { return MoveTo(*this, value, target, seconds); }
Tween Owner::To(Vec3& value, Vec3 target, float seconds) { return MoveTo(*this, value, target, seconds); }
Tween Owner::To(Color& value, Color target, float seconds) { return MoveTo(*this, value, target, seconds); }

Tween Owner::Punch(Vec2& value, Vec2 amount, float seconds) {
  return Swing(*this, value, amount, seconds, PunchWave);
}
Tween Owner::Punch(Vec3& value, Vec3 amount, float seconds) {
  return Swing(*this, value, amount, seconds, PunchWave);
}

Tween Owner::Shake(Vec2& value, Vec2 amount, float seconds) {
  // Progress times length is the time passed, so a longer shake lasts longer but does not tremble
  // more slowly.
  return Swing(*this, value, amount, seconds, [seconds](float t) { return Vec2(ShakeWave(t * seconds)); });
}

Tween Owner::Shake(Vec3& value, Vec3 amount, float seconds) {
  return Swing(*this, value, amount, seconds, [seconds](float t) { return ShakeWave(t * seconds); });
}

Tween Owner::Typewriter(std::string& value, std::string whole, float seconds) {
  const auto apply = [&value, whole, ends = LetterEnds(whole)](float t) {
    // Rounded down to whole letters: with 10 letters, t = 0.55 gives 5.5 and shows 5. Only t = 1
    // shows them all.
    const float letters = std::clamp(t, 0.f, 1.f) * static_cast<float>(ends.size() - 1);
    value = whole.substr(0, ends[static_cast<std::size_t>(letters)]);
  };
  // The text was taken by value, so even the current content of `value` can be typed out anew.
  value.clear();
  return Animate(seconds, apply).Eased(Ease::Linear);
}

Tween Owner::Animate(float seconds, std::function<void(float)> apply) {
  return TheScheduler().Add(*this, seconds, std::move(apply));
}

Tween Owner::Sequence() { return Animate(0, nullptr); }

}  // namespace engine
