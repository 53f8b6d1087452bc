#pragma once

#include <memory>

#include "game/shell/settings/auto_combat_setting.h"
#include "game/shell/settings/game_setting.h"
#include "game/shell/settings/graphic_setting.h"

namespace game {

class AlertSetting;

// The settings window. The fields of its tabs are the live values that other systems read; they reach the
// save files when the window closes.
class SettingManager : public engine::Manager<SettingManager> {
  struct Window;
  const std::unique_ptr<Window> window_;

 public:
  SettingManager();
  ~SettingManager() override;

  void Open();
  void Close();

  // Both leave without closing the window, so what was changed in its tabs is not stored. Only the first
  // refuses inside a dungeon.
  void CharacterSelectScene(bool serverSave);
  void CharacterSelectSceneForce(bool serverSave);
  // Goes on to the support inquiry, once the media permission has been explained.
  void MediaPermissionOK();
  // The blocking notice, whose only button quits. It leaves the time scale alone.
  static void ServerNotification(std::string content);

  GameSetting& gameSetting;
  GraphicSetting& graphicSetting;
  AutoCombatSetting& autoCombatSetting;
  AlertSetting& alertSetting;
};

}  // namespace game
