/*
 * Builds the settings window with its tabs and controls how it opens, closes and gives way to
 * character select. Open shows the first tab and registers Close on the back stack. Close has the
 * four setting tabs save themselves before the main screen returns. The character-select path
 * skips those saves, stores or syncs the character's data instead, and then loads the scene.
 */
#include "game/shell/settings/setting_manager.h"

#include "game/save/data_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/save/server_notice.h"
#include "game/scenes/scenes.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/hub/whole_screen.h"
#include "game/shell/loading/loading_scene_manager.h"
#include "game/shell/settings/account_tools.h"
#include "game/shell/settings/alert_setting.h"
#include "game/world/maps/map_manager.h"
#include "platform/device/device.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

struct SettingManager::Window {
  explicit Window(SettingManager& manager) : manager(manager) {}

  // The tab takes its name from the page, so renaming a page also renames the tab under the strip.
  void AddTab(ui::Panel& page) { tabs.push_back(std::make_unique<TapMenu>(tap, page.name(), &page)); }

  SettingManager& manager;
  MenuEntry entry{"settings", [this] { manager.Open(); }};
  PopupController_Blur popup{Windows(), "settings", "shell/settings/Settings.qml"};
  ui::Button close{popup, "close", [this] { manager.Close(); }};
  ui::Panel pages{popup, "pages"};
  TapMenuGroup tap{popup, "tabs"};
  std::vector<std::unique_ptr<TapMenu>> tabs;
  // Declared after the pages because its constructor needs them as parent.
  AccountTools& account = manager.object().Add<AccountTools>(pages);
};

// The window is the first member of the class and so is built first; the components after it
// attach their pages to it.
SettingManager::SettingManager()
    : window_(std::make_unique<Window>(*this)),
      gameSetting(object().Add<GameSetting>(window_->pages)),
      graphicSetting(object().Add<GraphicSetting>(window_->pages)),
      autoCombatSetting(object().Add<AutoCombatSetting>(window_->pages)),
      alertSetting(object().Add<AlertSetting>(window_->pages)) {
  // The order here is the order of the tabs. The game page comes first, which makes it the one
  // Open selects with index 0.
  for (ui::Panel* page : {&gameSetting.page, &graphicSetting.page, &autoCombatSetting.page,
                          &alertSetting.page, &window_->account.page}) {
    window_->AddTab(*page);
  }
}

// Defined here because destroying the unique_ptr needs the complete Window, which the header only
// declares.
SettingManager::~SettingManager() = default;

void SettingManager::Open() {
  CloseMainMenu();
  ShowMainScreen(false);
  window_->tap[0].Select(TapMenu::kAtOnce);
  PopupController_Blur& popup = window_->popup;
  popup.Open();
  // Starts from fully transparent, so the fade to 1 runs in full on each opening.
  popup.popup.alpha = 0;
  popup.To(popup.popup.alpha, 1, kFadeSeconds).RealTime();
  BackStack::PushBackStack(this, &SettingManager::Close);
}

void SettingManager::Close() {
  gameSetting.SettingSave();
  graphicSetting.SettingSave();
  autoCombatSetting.SettingSave();
  alertSetting.SettingSave();
  ShowMainScreen(true);
  window_->popup.Close();
  BackStack::NormalPopBackStack(this, &SettingManager::Close);
}

void SettingManager::CharacterSelectScene(bool serverSave) {
  // Being offline is reported first.
  if (device::InternetReachable() && MapManager::instance().isDungeon) return Toast("Setting_15");
  CharacterSelectSceneForce(serverSave);
}

void SettingManager::CharacterSelectSceneForce(bool serverSave) {
  if (!device::InternetReachable()) return Toast("Setting_14");
  // Comes before the scene load: true saves the current character, false syncs the frequent data.
  serverSave ? DataManager::instance().CurrentCharacterSave(false) : FrequentDataManager::SyncAll();
  device::display().UseFullQuality();
  // Close does not run on this path, so the entry that Open pushed is taken off here.
  BackStack::NormalPopBackStack(this, &SettingManager::Close);
  LoadingSceneManager::LoadingAsyncScene(kCharacterSelectScene);
}

void SettingManager::MediaPermissionOK() { window_->account.MediaPermissionOK(); }

void SettingManager::ServerNotification(std::string content) {
  ServerNotice::instance().Show(std::move(content));
}

}  // namespace game
