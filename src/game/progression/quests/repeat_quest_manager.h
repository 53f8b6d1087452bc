#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The endless kill counter of the fields, which pays cube fragments. Each pair of themes has one mission.
// Nothing of it is saved.
class RepeatQuestManager : public engine::Manager<RepeatQuestManager> {
 public:
  RepeatQuestManager();

  void Refresh();
  void KillCount();
  // Grants the fragment that an enemy dropped, and returns its name.
  std::string TokenReward();
  void RewardProvide();
  void AutoMove();

  int currentMapCode = 0;
  int currentQuestCode = 0;
  const int conditionValue;
  int currentValue = 0;
  ui::Panel repeatQuestGO;

 private:
  void ShowProgress();

  ui::Button board{repeatQuestGO, "board", [this] { AutoMove(); }};
  ui::Text t_Title{board, "t_Title"};
  ui::Text t_Descript{board, "t_Descript"};
  ui::Image fragment{board, "fragment"};
};

}  // namespace game
