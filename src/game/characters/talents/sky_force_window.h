#pragma once

#include "game/characters/level/level_limit_item.h"
#include "game/characters/widgets/growth_window.h"
#include "game/characters/widgets/repeat_button.h"
#include "game/inventory/currency_label.h"
#include "game/shell/hub/main_menu.h"
#include "platform/ui/list.h"

namespace game {

class SkyForceManager;
struct SkyForceBase;

// A node's picture, in the tree and in the details.
class SkyForceTile : public ui::Button {
 public:
  using Button::Button;

  void Refresh(const SkyForceBase& node);

  ui::Image background{*this, "background"};
  ui::Image icon{*this, "image"};
  ui::Text t_Name{*this, "t_Name"};
  ui::Text t_Level{*this, "t_Level"};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  // The line from its prerequisite, once that is met.
  ui::Panel link{*this, "link"};
};

// The widgets of `SkyForceManager`.
class SkyForceWindow {
 public:
  SkyForceWindow(SkyForceManager& manager, int limitLevel);

  // Draws the nodes and the details, if the window is open.
  void Refresh();
  void SlideDetailIn();

  MenuEntry entry;
  LevelLimitItem levelLimit;
  FadingWindow popup;
  ui::Panel detail{popup, "detail"};
  RepeatButton levelUpButton;
  PopupController_Blur initPopup;
  ui::Text t_Init_SkyStone{initPopup, "t_Init_SkyStone"};

 private:
  void DetailRefresh(const SkyForceBase& node);

  SkyForceManager& manager_;
  // In the order of the manager's nodes.
  ui::List<SkyForceTile> nodes_{popup, "nodes"};
  CurrencyLabel stones_{popup, "stones", Goods::SkyStone};
  ui::Text t_Price{initPopup, "t_Price"};
  ui::Button reset_, close_, resetOk_, resetCancel_;

  ui::Image background{detail, "background"};
  ui::Image icon{detail, "image"};
  ui::Text t_Name{detail, "t_Name"};
  ui::Text t_Level{detail, "t_Level"};
  ui::Text t_Descript{detail, "t_Descript"};
  ui::Text t_CurrentOption{detail, "t_CurrentOption"};
  ui::Panel nextOption{detail, "nextOption"};
  ui::Text t_NextOption{nextOption, "t_NextOption"};
  ui::Image stoneIcon_{nextOption, "image"};
  ui::Text t_ConsomeSkyStone{nextOption, "value"};
  // Lies over `levelUpButton`, which stays, so that a hold ends with its refusal.
  ui::Panel maxLevelButton{detail, "maxLevel", ui::kHidden};
  ui::Panel conditionButton{detail, "condition", ui::kHidden};
  ui::Text t_Condition{conditionButton, "label"};
  engine::Tween slide_;
};

}  // namespace game
