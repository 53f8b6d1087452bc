#include "game/shell/settings/setting_manager.h"

#include "game/save/server_notice.h"
#include "game/shell/hub.h"
#include "game/shell/settings/alert_setting.h"

namespace game {

struct SettingManager::Window {
  PopupController_Blur popup{Windows(), "settings", "shell/settings/Settings.qml"};
  ui::Panel pages{popup, "pages"};
};

SettingManager::SettingManager()
    : window_(std::make_unique<Window>()),
      gameSetting(object().Add<GameSetting>(window_->pages)),
      graphicSetting(object().Add<GraphicSetting>(window_->pages)),
      autoCombatSetting(object().Add<AutoCombatSetting>(window_->pages)),
      alertSetting(object().Add<AlertSetting>(window_->pages)) {}

SettingManager::~SettingManager() = default;

void SettingManager::Open() {}                           // UNBUILT
void SettingManager::Close() {}                          // UNBUILT
void SettingManager::CharacterSelectScene(bool) {}       // UNBUILT
void SettingManager::CharacterSelectSceneForce(bool) {}  // UNBUILT
void SettingManager::MediaPermissionOK() {}              // UNBUILT

void SettingManager::ServerNotification(std::string content) {
  ServerNotice::instance().Show(std::move(content));
}

}  // namespace game
