#pragma once

#include <array>

#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The master's settings of the guild: the least total level of an applicant, the combat-power limit and the
// join method. guild/GuildSetting.qml lays it out.
class GuildSetting : public engine::Manager<GuildSetting> {
 public:
  static constexpr int kJoinMethods = 3;
  // By join method: open, by approval, closed.
  static constexpr std::array<const char*, kJoinMethods> kJoinMethodNames = {"Guild_36", "Guild_37",
                                                                             "Guild_38"};

  GuildSetting();

  void Open();
  void Close();
  // The sliders' ranges and steps.
  void UIInit();
  void LevelLimitRefresh();
  void CPLimitRefresh();
  void JoinMethodLeft();
  void JoinMethodRight();
  void ApplySetting();

  // Chosen in the window, not applied yet.
  int reserve_joinMethod = 0;

  PopupController_Blur popup;
  ui::Slider levelLimitSlider{popup, "levelLimit", [this](float) { LevelLimitRefresh(); }};
  ui::Text t_LevelLimit{popup, "t_LevelLimit"};
  ui::Slider cpLimitSlider{popup, "cpLimit", [this](float) { CPLimitRefresh(); }};
  ui::Text t_CPLimit{popup, "t_CPLimit"};
  ui::Button joinMethodLeft{popup, "joinMethodLeft", [this] { JoinMethodLeft(); }};
  ui::Text t_joinMethod{popup, "t_joinMethod"};
  ui::Button joinMethodRight{popup, "joinMethodRight", [this] { JoinMethodRight(); }};
  ui::Button closeButton{popup, "close", [this] { Close(); }};
  ui::Button applyButton{popup, "apply", [this] { ApplySetting(); }};

 private:
  void ShowJoinMethod();

  float levelStep_ = 1, cpStep_ = 1;
};

}  // namespace game
