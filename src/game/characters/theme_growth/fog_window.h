/*
 * Declares the theme growth window and the rows of its theme list. `FOGWindow` holds the widgets
 * and draws what the manager behind `manager_` holds, while each `FOGMenu` looks up its own theme
 * by code on every refresh.
 */
#pragma once

#include "game/characters/theme_growth/fog_batching_setting.h"

namespace game {

class FOGManager;
struct mapTheme;

// One theme in the window's list.
class FOGMenu : public ui::Button {
 public:
  FOGMenu(ui::Widget& parent, std::string name, int id);

  void Refresh();
  void Selected();

  // The theme's code, and whether that is the extra theme.
  const int id;
  // Set once from the number of map themes, so the map table has to be filled before the rows are
  // made.
  const bool isNew;
  ui::Panel selectFrame{*this, "mark", ui::kHidden};

 private:
  bool Unlocked() const;

  ui::Image background{*this, "background"};
  ui::Image icon_{*this, "image"};
  ui::Text t_Name{*this, "t_Name"};
  ui::Panel levelLock{*this, "levelLock", ui::kHidden};
  ui::Text t_ConditionLevel{levelLock, "t_ConditionLevel"};
};

// The widgets of `FOGManager`.
class FOGWindow : public engine::Owner {
 public:
  explicit FOGWindow(FOGManager& manager);

  // Draws the current theme with the pending materials.
  void Refresh();
  void FadeThemeIn();
  void FadeOut(ui::Action then);

  // The widgets below are built with this as their parent, so it has to stay declared before them.
  ui::Panel popup;
  FOGBatchingSetting batchSetting;

 private:
  void LevelRefresh(const mapTheme& theme);
  void AbilityRefresh(const mapTheme& theme);

  FOGManager& manager_;
  ui::Panel frame_{popup, "popup"};
  ui::Panel menuGO{popup, "menu"};
  ui::List<FOGMenu> menuList{menuGO, "themes"};
  ui::Panel theme_{popup, "theme"};
  ui::Image theme_Icon{theme_, "theme_Icon"};
  ui::Text t_Name{theme_, "t_Name"};
  ui::Text t_Descript{theme_, "t_Descript"};
  ui::Text t_Level{theme_, "t_Level"};
  ui::Image expBar{theme_, "expBar"};
  ui::Text t_PrevLevel{theme_, "t_PrevLevel"};
  ui::Image prevAbilityIcon{theme_, "prevAbilityIcon"};
  ui::Text t_PrevAbility{theme_, "t_PrevAbility"};
  ui::Text t_NextLevel{theme_, "t_NextLevel"};
  ui::Image nextAbilityIcon{theme_, "nextAbilityIcon"};
  ui::Text t_NextAbility{theme_, "t_NextAbility"};
  ui::Text t_ConsomeGold{theme_, "t_ConsomeGold"};
  // This button opens a member of the window itself and is bound here, while the three below need
  // the manager.
  ui::Button batch_{popup, "batchSetting", [this] { batchSetting.Open(); }};
  ui::Button autoBatch_, levelUp_, close_;
};

}  // namespace game
