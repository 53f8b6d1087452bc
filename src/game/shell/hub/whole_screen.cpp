/*
 * Toggles groups of the hub's canvases and cameras so that a full-screen window can replace the
 * field. Each function sets the state outright, so repeating a call does no harm, but a window
 * must close through the function that opened it.
 */
#include "game/shell/hub/whole_screen.h"

#include "game/shell/hub/game_system.h"
#include "platform/engine/camera.h"

namespace game {

void ShowField(bool shown) {
  GameSystem& hub = GameSystem::instance();
  hub.mainCamera.SetEnabled(shown);
  hub.subCamera.SetEnabled(!shown);
  for (ui::Canvas* field : {&hub.mainCanvas, &hub.healthBarCanvas, &hub.menuCanvas_B, &hub.controllerUICanvas,
                            &hub.joyStickCanvas, &hub.floatingCanvas}) {
    field->enabled = shown;
  }
}

void SwitchWholeScreen(ui::Canvas& canvas, bool open) {
  ShowField(!open);
  canvas.enabled = open;
}

// Swaps with uiCamera and leaves subCamera and floatingCanvas alone, unlike ShowField.
void ShowMainScreen(bool shown) {
  GameSystem& hub = GameSystem::instance();
  hub.mainCanvas.enabled = hub.healthBarCanvas.enabled = hub.menuCanvas_B.enabled = shown;
  // The controls lie under the window's canvas, and would take taps through it.
  hub.controllerUICanvas.enabled = hub.joyStickCanvas.enabled = shown;
  hub.mainCamera.SetEnabled(shown);
  hub.uiCamera.SetEnabled(!shown);
}

}  // namespace game
