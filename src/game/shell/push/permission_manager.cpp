/*
 * Shows an explanation in a pop-up, and asks the system for the permission after the player
 * presses OK. Notices and media share the pop-up and its button. A refusal of notices switches
 * push off, while refusals of media are counted in the preferences and in the end spare the player
 * the explanation.
 */
#include "game/shell/push/permission_manager.h"

#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/push/push_manager.h"
#include "game/shell/settings/alert_setting.h"
#include "game/shell/settings/setting_manager.h"
#include "platform/device/services.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

using device::Permissions;

constexpr const char* kMediaRefusalsKey = "MediaPermissionDenied";

int MediaRefusals() { return storage::Load(storage::kPreferences, kMediaRefusalsKey, 0); }

bool IsGranted(std::string_view permission) { return Permissions::instance().IsGranted(permission); }

// With a SettingManager the change goes through its own control and save. Without one, 0 is stored
// under the key that PushManager::Init reads, and the backend is told directly.
void SwitchPushOff() {
  if (SettingManager* settings = SettingManager::find()) {
    settings->alertSetting.pushTaps[0].Select(TapMenu::kAtOnce);
    return settings->alertSetting.SettingSave();
  }
  storage::Save(DataManager::instance().familySaveFile, PushManager::kSettingKey, 0);
  PushManager::instance().PushOff();
}

}  // namespace

PermissionManager::PermissionManager() { permissionPopup.blocking = true; }

// Each call replaces the button's action, so only the latest explanation is answered.
void PermissionManager::Explain(ui::Panel& explanation, ui::Action onOK) {
  for (ui::Panel* panel : {&pushPermissionInfo, &mediaPermissionInfo})
    panel->SetActive(panel == &explanation);
  permissionOKButton.onClick = std::move(onOK);
  permissionPopup.Show();
}

void PermissionManager::PushPermissionCheck() {
  if (!IsGranted(Permissions::kNotifications))
    Explain(pushPermissionInfo, [this] { PushPermissionCheckOK(); });
}

void PermissionManager::PushPermissionCheckOK() {
  permissionPopup.Hide();
  // The permission may have been granted while the pop-up was open.
  if (IsGranted(Permissions::kNotifications)) return;
  Permissions::instance().Request(Permissions::kNotifications, this, [this](Permissions::Answer answer) {
    if (answer == Permissions::Answer::Denied) PushPermissionDenied();
    if (answer == Permissions::Answer::DeniedForGood) PushPermissionDeniedDontAskAgain();
  });
}

void PermissionManager::PushPermissionDenied() {
  SwitchPushOff();
  Toast("권한이 거부되어 알림이 꺼짐 상태로 전환됩니다");
}

void PermissionManager::PushPermissionDeniedDontAskAgain() {
  SwitchPushOff();
  if (SettingManager::find()) Toast("권한이 거부되었습니다. 앱 설정에서 권한을 허용해주세요");
}

void PermissionManager::MediaPermissionCheck() {
  const auto goOn = [] { SettingManager::instance().MediaPermissionOK(); };
  // After one refusal the count is 1 and the explanation still comes; after two it is left out.
  // The request itself is made all the same.
  if (IsGranted(Permissions::kMediaImages) || MediaRefusals() > 1) return goOn();
  Explain(mediaPermissionInfo, goOn);
}

// Returns once the app has the focus again, whatever the answer was, so the caller goes on after a
// refusal too.
engine::Routine PermissionManager::RequestMediaPermission() {
  if (IsGranted(Permissions::kMediaImages)) co_return;
  Permissions::instance().Request(Permissions::kMediaImages, this, [this](Permissions::Answer answer) {
    // Only a plain refusal counts towards leaving the explanation out.
    if (answer == Permissions::Answer::Denied) MediaPermissionDenied();
  });
  co_await engine::Until([] { return Permissions::instance().AppHasFocus(); });
}

void PermissionManager::MediaPermissionDenied() {
  storage::Save(storage::kPreferences, kMediaRefusalsKey, MediaRefusals() + 1);
}

}  // namespace game
