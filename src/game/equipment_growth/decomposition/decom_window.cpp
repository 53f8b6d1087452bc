/*
 * Builds the decomposition panel and its row of buttons in the bag, and binds each button to a
 * call on DecomManager or one of its two filter settings.
 */
#include "game/equipment_growth/decomposition/decom_window.h"

#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/inventory/bag/bag_screen.h"

namespace game {
namespace {

constexpr int kGradeButtons = 7;

}  // namespace

// The callbacks hold the manager by reference, so it must outlive this window; DecomManager
// ensures that by owning it.
DecomWindow::DecomWindow(DecomManager& manager)
    : decom_panel(BagScreen::instance().side, "decom", "equipment_growth/DecomPanel.qml", ui::kHidden),
      batchSettingButton(decom_panel, "batchSetting", [&manager] { manager.batchSetting.Open(); }),
      autoSettingButton(decom_panel, "autoSetting", [&manager] { manager.autoDecomSetting.Open(); }),
      closeButton(decom_panel, "close", [&manager] { manager.Close(); }),
      buttons(BagScreen::instance().decomButtons, "decomRow", "equipment_growth/DecomButtons.qml"),
      autoBatchButton(buttons, "autoBatch", [&manager] { manager.AutoBatch(); }),
      cancelButton(buttons, "cancel", [&manager] { manager.Close(); }),
      confirmButton(buttons, "confirm", [&manager] { manager.Decomposition(); }) {
  // Each callback copies its own grade, 0 to 6, which Add_All_Item compares with the code of a
  // piece's grade.
  for (int grade = 0; grade < kGradeButtons; ++grade) {
    grades.Add([&manager, grade] { manager.Add_All_Item(grade); });
  }
}

}  // namespace game
