#pragma once

#include "game/progression/goal_row.h"

namespace game {

struct Achivement;
class AchivementWindow;

// One achievement: its counting, its claims and its row.
class Achivement_Item : public GoalRow {
 public:
  Achivement_Item(ui::Widget& parent, std::string name, AchivementWindow& window, Achivement& achivement);

  void Count(std::int64_t count, bool sync);
  void SetValue(std::int64_t value, bool sync);
  // Counts it into its tab's red dot, or out of it.
  void AlertRefresh();

  void RewardButton();
  // Claims every tier that is reached. The caller recomputes the abilities.
  void AllReward();
  void Refresh();

  Achivement& achivement;

 private:
  bool Finished() const;
  bool Claimable() const;
  void RewardProvide();
  void SaveClaims();
  void BarRefresh();

  AchivementWindow& window_;
  // Whether its tab's `completeCount` includes it.
  bool countCheck = false;
  ui::Text t_Type{*this, "t_Type"};
  ui::Text t_Descript{*this, "t_Descript"};
  ui::Text t_Diamond{*this, "t_Diamond"};
};

}  // namespace game
