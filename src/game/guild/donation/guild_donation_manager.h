#pragma once

#include "platform/engine/object.h"

namespace game {

// A member's two daily tasks in the guild: the donation window, with gold, guild tokens and diamonds that
// raise the guild's fame, and the attendance window; beside them the master's reward lock.
class GuildDonationManager : public engine::Manager<GuildDonationManager> {
 public:
  // Opens the donation window (the day's counters are reset first when the date has turned).
  void DonationOpen() {}  // UNBUILT
  // Opens the attendance window.
  void AttendOpen() {}  // UNBUILT
  // The day's reset of the attendance, and the attend button or its lock.
  void AttendRefresh() {}  // UNBUILT
  // The master's reward button and its lock; run when the guild window opens for the master, and stopped when
  // it closes.
  void RewardTimeRefresh() {}   // UNBUILT
  void RewardTimeCountEnd() {}  // UNBUILT
  // The master's reward button.
  void GuildReward() {}  // UNBUILT
};

}  // namespace game
