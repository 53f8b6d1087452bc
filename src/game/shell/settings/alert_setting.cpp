/*
 * Loads the push level and the current language on the first frame and keeps both in fields while
 * the tab is in use. A push choice waits in its field until SettingSave stores it and switches
 * pushes on or off. A language choice goes through a prompt instead, and takes effect in
 * LanguageSettingOK.
 */
#include "game/shell/settings/alert_setting.h"

#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/shell/localization/localizing_text.h"
#include "game/shell/push/permission_manager.h"
#include "game/shell/push/push_manager.h"
#include "game/shell/settings/setting_manager.h"
#include "game/world/maps/map_manager.h"
#include "platform/storage/storage.h"

namespace game {

AlertSetting::AlertSetting(ui::Widget& pages)
    : page(pages, "alerts", "shell/settings/AlertPage.qml", ui::kHidden) {}

void AlertSetting::OnFirstFrame() {
  push_level =
      pushTaps.Mark(storage::Load(DataManager::instance().familySaveFile, PushManager::kSettingKey, 0));
  languageCode = static_cast<int>(LocalizingManager::instance().languageCode);
  ShowLanguage();
}

void AlertSetting::PushButton(int level) {
  push_level = level;
  if (level == 1) PermissionManager::instance().PushPermissionCheck();
}

void AlertSetting::SettingSave() {
  storage::Save(DataManager::instance().familySaveFile, PushManager::kSettingKey, push_level);
  push_level == 0 ? PushManager::instance().PushOff() : PushManager::instance().PushOn();
}

void AlertSetting::LanguageSetting(int code) {
  // The new code is put in the field before the answer is known, because LanguageSettingOK reads
  // it from there. With 0 current and 1 picked, cancelling puts 0 back. The drop-down needs no
  // reset, since it gets a code only through ShowLanguage.
  prevLanguageCode = std::exchange(languageCode, code);
  GameSystem::instance().alertManager.ButtonAlert(
      Localize("Setting_20"), [this] { LanguageSettingCancel(); }, [this] { LanguageSettingOK(); },
      Localize("Additional_293"));
}

void AlertSetting::LanguageSettingOK() {
  // Has to come before the manager's language is set: CharacterSelectScene also refuses in a
  // dungeon, but by then the language would have changed.
  if (MapManager::instance().isDungeon) {
    LanguageSettingCancel();
    return Toast("Setting_15");
  }
  LocalizingManager& texts = LocalizingManager::instance();
  texts.languageCode = static_cast<LanguageCode>(languageCode);
  SettingManager::instance().CharacterSelectScene(true);
  for (const engine::Handle<LocalizingText>& label : texts.forceLocalizingTexts) {
    if (label) label->Set();
  }
  storage::Save(storage::kPreferences, LocalizingManager::kLanguagePreference, languageCode);
  ShowLanguage();
}

void AlertSetting::ShowLanguage() {
  languages.languageCode = languageCode;
  languages.Refresh();
}

}  // namespace game
