#pragma once

#include <functional>
#include <memory>

namespace engine {

struct TweenState;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InBack, OutBack, InOutSine };

// A running animation, made by an `Owner`. It moves from the next frame on, on game time and with
// `Ease::OutQuad` unless told otherwise:
//
//   fade = To(panel.alpha, 0, 0.2f).RealTime().OnComplete([this] { panel.Hide(); });
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween RealTime(bool realTime = true) const;
  Tween Delay(float seconds) const;
  Tween Eased(Ease ease) const;
  // Plays `count` times, for ever when it is negative; with `yoyo` every second pass runs backwards.
  Tween Loops(int count, bool yoyo = false) const;
  Tween OnComplete(std::function<void()> action) const;

  // For a sequence: adds a tween after all before it, or together with the last one; a pause; a call. The
  // added tweens follow the sequence's clock.
  Tween Then(const Tween& next) const;
  Tween With(const Tween& other) const;
  Tween ThenWait(float seconds) const;
  Tween ThenCall(std::function<void()> action) const;

  bool running() const;
  explicit operator bool() const { return running(); }
  // Stops where it is, without its completion. Harmless when it is not running.
  void Kill() const;
  // Jumps to the end and runs the completion, now. Harmless when it is not running.
  void Complete() const;

 private:
  std::shared_ptr<TweenState> state_;
};

}  // namespace engine
