#include "game/shell/hub/whole_screen.h"

#include "game/shell/hub/game_system.h"
#include "platform/engine/camera.h"

namespace game {

void SwitchWholeScreen(ui::Canvas& canvas, bool open) {
  GameSystem& hub = GameSystem::instance();
  hub.mainCamera.SetEnabled(!open);
  hub.subCamera.SetEnabled(open);
  for (ui::Canvas* field : {&hub.mainCanvas, &hub.healthBarCanvas, &hub.menuCanvas_B, &hub.controllerUICanvas,
                            &hub.joyStickCanvas, &hub.floatingCanvas}) {
    field->enabled = !open;
  }
  canvas.enabled = open;
}

}  // namespace game
