#pragma once

#include "game/progression/goal_row.h"

namespace game {

struct DailyMissionData;

// One daily mission's row. Until the goal is reached, its button leads to where that is done.
class DailyMission : public GoalRow {
 public:
  DailyMission(ui::Widget& parent, std::string name, DailyMissionData& data);

  bool Claimable() const;
  // Whether the character has its level.
  bool Opened() const;
  void Refresh();
  // The caller announces the reward.
  void RewardProvide();

  DailyMissionData& data;
};

}  // namespace game
