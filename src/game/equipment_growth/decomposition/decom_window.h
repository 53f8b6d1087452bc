#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

class DecomManager;

// The panel that stands over the character's side of the bag while pieces are picked, and its row of buttons
// under the list.
class DecomWindow {
 public:
  explicit DecomWindow(DecomManager& manager);

  ui::Panel decom_panel;
  ui::Text t_Reward_Gold{decom_panel, "t_Reward_Gold"};
  ui::Text t_Count{decom_panel, "t_Count"};
  // One a grade, from common to mythic.
  ui::List<ui::Button> grades{decom_panel, "grades"};
  ui::Button batchSettingButton;
  ui::Button autoSettingButton;
  ui::Button closeButton;

  ui::Panel buttons;
  ui::Button autoBatchButton;
  ui::Button cancelButton;
  ui::Button confirmButton;
};

}  // namespace game
