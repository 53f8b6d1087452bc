#pragma once

#include "platform/engine/owner.h"

namespace game {

// A server save of the current slot that waits a moment, so that a burst of changes ends in one save. The
// reinforcement, the summons and the artifact manager each hold one. While any is pending, a pause saves at
// once and a restore is refused.
class DelayedSave : private engine::Owner {
 public:
  explicit DelayedSave(double seconds);
  ~DelayedSave() override;

  // Starts the wait, on game time, or starts it again.
  void Request();
  bool pending() const { return waiting_.running(); }
  void Stop() { waiting_.Stop(); }

  static bool AnyPending();
  static void StopAll();

 private:
  double seconds_;
  engine::RoutineHandle waiting_;
};

}  // namespace game
