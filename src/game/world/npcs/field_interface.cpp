/*
 * Switches the main interface and the two control canvases; the canvases are set, not counted, so
 * one show can undo several hides.
 */
#include "game/world/npcs/field_interface.h"

#include "game/shell/hub/game_system.h"

namespace game {

void HideFieldInterface(bool keepMainUI) {
  GameSystem& hub = GameSystem::instance();
  if (!keepMainUI) hub.mainUI.Hide();
  hub.controllerUICanvas.enabled = hub.joyStickCanvas.enabled = false;
}

void ShowFieldInterface() {
  GameSystem& hub = GameSystem::instance();
  hub.mainUI.Show();
  if (hub.mainCanvas.enabled) hub.controllerUICanvas.enabled = hub.joyStickCanvas.enabled = true;
}

}  // namespace game
