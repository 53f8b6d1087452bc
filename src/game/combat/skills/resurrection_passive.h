#pragma once

#include "platform/engine/object.h"
#include "platform/text/date_time.h"
#include "platform/ui/controls.h"

namespace game {

struct Skill;

// The passive that revives the character where it fell. Its cool-down follows the device's clock, so it
// runs on while the game is closed.
class ResurrectionPassive : public engine::Component {
 public:
  ResurrectionPassive();

  bool Ready() const;
  void Use();

 private:
  void OnCreated() override;
  void OnFirstFrame() override { OnResumed(); }
  void OnResumed() override;
  // Negative once the cool-down has passed.
  double SecondsLeft() const;
  void RestartCountdown();
  engine::Routine ResurectionCooltime();

  const Skill* resurection = nullptr;
  // Its last use, in Korea's time.
  text::DateTime resurectionTime;
  ui::Panel resurectionIcon;
  ui::Text t_ResurectionCooltime{resurectionIcon, "seconds"};
  engine::RoutineHandle resurectionCooltime;
};

}  // namespace game
