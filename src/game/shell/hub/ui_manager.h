#pragma once

#include "platform/engine/object.h"
#include "platform/ui/widget.h"

namespace game {

// The back key of the main scene: it closes the newest window, and with none open asks whether to quit.
class UIManager : public engine::Component {
 public:
  UIManager();

  ui::Widget& mainUI;
  static constexpr const char* buttonSound = "ui_click";
  static constexpr const char* buttonSound_2 = "ui_tab";

 private:
  void OnFrame() override;
};

}  // namespace game
