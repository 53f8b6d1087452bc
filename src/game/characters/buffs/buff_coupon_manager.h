#pragma once

#include "platform/engine/object.h"

namespace game {

// The two timed coupons, which raise experience and drops. They run on the server's clock.
class BuffCouponManager : public engine::Manager<BuffCouponManager> {
 public:
  BuffCouponManager();
  ~BuffCouponManager() override;

  // Starts a run, or lengthens the one that is going on.
  void ExpCouponUse(int seconds);
  void DropCouponUse(int seconds);
  // The length of the run, stacked uses included; 0 without one.
  int ExpSeconds() const;
  int DropSeconds() const;

  // What the experience coupon and the blessings together make of a kill's experience: 1, 1.5, 2, 3 or 4.
  double KillExpMultiplier() const;

  bool expCouponOn = false;
  bool dropCouponOn = false;

 private:
  struct Coupons;

  void OnFirstFrame() override;
  void OnResumed() override;

  std::unique_ptr<Coupons> coupons_;
};

}  // namespace game
