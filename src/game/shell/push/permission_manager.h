#pragma once

#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// Explains a permission before the system asks for it. It lasts for the run.
class PermissionManager : public engine::Manager<PermissionManager> {
 public:
  PermissionManager();

  void PushPermissionCheck();
  void PushPermissionCheckOK();
  // Both switch push notices off.
  void PushPermissionDenied();
  void PushPermissionDeniedDontAskAgain();

  // Leads to `SettingManager::MediaPermissionOK`, which hides the pop-up and awaits the request.
  void MediaPermissionCheck();
  engine::Routine RequestMediaPermission();
  void MediaPermissionDenied();

  ui::Canvas canvas{"permission", 75};
  ui::Panel permissionPopup{canvas, "permission", "login/Permission.qml", ui::kHidden};

 private:
  void Explain(ui::Panel& explanation, ui::Action onOK);

  ui::Panel pushPermissionInfo{permissionPopup, "pushPermissionInfo"};
  ui::Panel mediaPermissionInfo{permissionPopup, "mediaPermissionInfo"};
  ui::Button permissionOKButton{permissionPopup, "ok"};
};

}  // namespace game
