/*
 * Switches between the field and a full-screen window by giving the two cameras opposite states;
 * `menuCanvas_F` and `overlayCanvas` are not touched, so windows stay visible.
 */
#include "game/shell/hub/field_view.h"

#include "game/shell/hub/game_system.h"
#include "platform/engine/camera.h"

namespace game {

void ShowField(bool shown) {
  GameSystem& hub = GameSystem::instance();
  hub.mainCamera.SetEnabled(shown);
  hub.subCamera.SetEnabled(!shown);
  for (ui::Canvas* canvas : {&hub.mainCanvas, &hub.healthBarCanvas, &hub.menuCanvas_B, &hub.controllerUICanvas,
                             &hub.joyStickCanvas, &hub.floatingCanvas}) {
    canvas->enabled = shown;
  }
}

}  // namespace game
