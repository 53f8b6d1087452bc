#include "game/equipment_growth/level_up/level_up_box_window.h"

#include "game/equipment_growth/level_up/level_up_box_manager.h"
#include "game/inventory/bag/bag_screen.h"

namespace game {
namespace {

// Rows enough for the most main options a piece has.
constexpr int kOptionRows = 4;

}  // namespace

LevelUpBoxWindow::LevelUpBoxWindow(LevelUpBoxManager& manager)
    : popup(BagScreen::instance().side, "boxLevelUp", "equipment_growth/BoxLevelUp.qml", ui::kHidden),
      closeButton(popup, "close", [&manager] { manager.Close(); }),
      keypad(popup, "keypad", [&manager] { manager.BoxUseCountSliderChange(); }),
      useButton(popup, "use", [&manager] { manager.LevelUp(); }) {
  for (int row = 0; row < kOptionRows; ++row) {
    prev_GO.Add().Hide();
    next_GO.Add().Hide();
  }
  // The slider bounds what is used; typed digits may pass it.
  keypad.clampsTyping = false;
}

}  // namespace game
