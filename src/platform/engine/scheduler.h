#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/owner.h"

// The engine's own side of routines and tweens. Game code uses `Owner`.
namespace engine {

// Clocks are sums of steps and waits are floats, so a wait counts as over when it is this close.
inline constexpr double kTimeTolerance = 0.0001;

struct RoutineState {
  bool Running() const { return !ended && owner && (timer || owner->routineEpoch_ == epoch); }

  Handle<Owner> owner;
  int epoch = 0;
  bool timer = false;
  bool ended = false;
  Routine root;
  // The innermost routine, which is the one that waits.
  std::coroutine_handle<> waiting;
  bool realTime = false;
  double due = 0;
  std::int64_t waitFrame = 0;
};

struct TweenState {
  struct Step {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  bool Running() const { return !ended && owner && owner->tweenEpoch_ == epoch; }
  double Length() const;
  // Shows the state at `time` from its start, and completes when that is past its end.
  void Seek(double time);

  Handle<Owner> owner;
  int epoch = 0;
  bool ended = false;
  bool inSequence = false;
  bool realTime = false;
  bool yoyo = false;
  int loops = 1;
  Ease ease = Ease::OutQuad;
  double delay = 0;
  double duration = 0;
  double elapsed = 0;
  std::int64_t createdFrame = 0;
  std::function<void(float)> apply;
  Action onComplete;
  std::vector<Step> steps;
};

class Scheduler {
 public:
  RoutineHandle Start(Owner& owner, Routine routine, bool timer);
  Tween Add(Owner& owner, float seconds, std::function<void(float)> apply);
  void Step();

 private:
  void Resume(RoutineState& state);
  void StepTweens();
  void StepRoutines();

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
