#pragma once

#include <cstdint>

#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"
#include "platform/ui/controls.h"

namespace game {

// What some time away is worth.
struct OfflineReward {
  static OfflineReward For(double secondsAway, int level, bool expCoupon);

  // The time that counts.
  text::TimeSpan time;
  std::int64_t exp = 0;
  int boxes = 0;
};

// The reward for the time since the character was last played. It is offered once in a run of the game.
class OfflineManager : public engine::Manager<OfflineManager> {
 public:
  OfflineManager();

  // Whether this run's reward has been settled: claimed, too small, or failed.
  static bool& receipt();
  // For each save of the current slot. Once the reward is settled, or when the slot's clock started in this
  // run, the time away counts from here.
  static void NoteSave(text::DateTime now);

  void OfflineTimeCheck();
  void Reward_Button();

 private:
  void OnFirstFrame() override { OfflineTimeCheck(); }
  void Offer();
  void Pay();

  PopupController_Blur popup;
  ui::Text t_OfflineTime{popup, "t_OfflineTime"};
  ui::Text t_Exp{popup, "t_Exp"};
  ui::Text t_Item{popup, "t_Item"};
  ui::Image box{popup, "box"};
  ui::Button claim{popup, "claim", [this] { Reward_Button(); }};
};

}  // namespace game
