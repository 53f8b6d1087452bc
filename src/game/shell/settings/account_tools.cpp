/*
 * Runs the account page of the settings: it shows the ID and server, saves and loads the data on
 * the server, sends a report, and opens links and inquiries. Saving, loading and sending ask for
 * confirmation first. An inquiry passes through the media permission and a backend authorization
 * before its window opens.
 */
#include "game/shell/settings/account_tools.h"

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/report_mail.h"
#include "game/shell/coupons/coupon_manager.h"
#include "game/shell/hub.h"
#include "game/shell/login/asset_download_manager.h"
#include "game/shell/operator/admin_manager.h"
#include "game/shell/push/permission_manager.h"
#include "game/shell/settings/setting_manager.h"
#include "platform/backend/client.h"
#include "platform/content/content.h"
#include "platform/device/services.h"

namespace game {
namespace {

// Ten minutes between two reports.
constexpr double kReportCooldownSeconds = 600;

std::string Link(std::string_view name) { return content::Settings("links")[name].AsText(); }

}  // namespace

AccountTools::AccountTools(ui::Widget& pages)
    : page(pages, "account", "shell/settings/AccountPage.qml", ui::kHidden) {
  // The server's name is shown as plain text, so tags in it are not interpreted.
  t_AccountServer.markup = false;
  characterSelect.onClick = [] { SettingManager::instance().CharacterSelectScene(true); };
  // A button's name is also its key among the links, so the two must match; a button whose link is
  // empty is hidden.
  for (ui::Button* button : {&community, &terms, &privacy}) button->SetActive(!Link(button->name()).empty());
  object().Add<CouponManager>(page);
  object().Add<AdminManager>(page);
}

void AccountTools::OnFirstFrame() {
  t_AccountID.text = backend::Client::instance().accountId();
  t_AccountServer.text = DataManager::instance().groupData.serverName;
  link.Refresh();
}

void AccountTools::ID_Copy() {
  device::CopyToClipboard(backend::Client::instance().accountId());
  copied.Play();
  Toast("Setting_13");
}

void AccountTools::DataSave() {
  Confirm(Localize("Setting_16"), Localize("Setting_17"), [] { DataManager::instance().ServerDataSave(); });
}

void AccountTools::DataLoad() {
  Confirm(Localize("Setting_18"), Localize("Setting_19"), [] { DataManager::instance().ServerDataLoad(); });
}

void AccountTools::DataSend() {
  Confirm(Localize("Setting_20"), Localize("Setting_21"), [this] { DataSendOK(); });
}

void AccountTools::DataSendOK() {
  // Checked after the confirmation, so a player who is still within the wait confirms first and
  // then gets this toast.
  if (dataSendDelay) return Toast("Additional_361");
  try {
    SendSaveReport();
  } catch (const std::exception& error) {
    Debug::LogException(error);
    // Leaves before the wait is set, so a failed report can be sent again at once.
    return Toast("Settings_SendFailed");
  }
  Toast("Setting_22");
  dataSendDelay = true;
  After(kReportCooldownSeconds, [this] { dataSendDelay = false; });
}

void AccountTools::CheckForUpdates() {
  Toast("Settings_Checking");
  AssetDownloadManager::instance().RuntimeResourcesCheck();
}

void AccountTools::GoToCommunity() { device::OpenBrowser(Link("community")); }

void AccountTools::GoToAgreeTerms() { device::OpenBrowser(Link("terms")); }

void AccountTools::GoToPersonInfo() { device::OpenBrowser(Link("privacy")); }

// The permission manager leads back to MediaPermissionOK through the SettingManager, with or
// without the explanation.
void AccountTools::Inquiries() { PermissionManager::instance().MediaPermissionCheck(); }

void AccountTools::MediaPermissionOK() {
  // The pop-up is hidden even if it was never shown, as when the permission had already been
  // granted.
  PermissionManager::instance().permissionPopup.Hide();
  Start(Inquire());
}

engine::Routine AccountTools::Inquire() {
  // The answer is not looked at: an inquiry can be made without access to the images.
  co_await PermissionManager::instance().RequestMediaPermission();
  if (!device::SupportViews::instance().IsInquiryAvailable()) {
    Toast("Setting_24");
    co_return;
  }
  // The window needs the value that the backend returns here, so it opens only in the reply.
  backend::Client::instance().Enqueue(backend::AuthorizeInquiry(), this, OpenInquiry);
}

// Uses no member of the page; everything it needs comes from the reply and the client.
void AccountTools::OpenInquiry(const backend::Reply& authorization) {
  if (!authorization.IsSuccess()) {
    Toast("Setting_23");
    return DataManager::instance().ErrorCodeCheck(authorization);
  }
  if (device::SupportViews::instance().OpenInquiry(authorization.body["authorize"].AsText(),
                                                   backend::Client::instance().accountId())) {
    Debug::Log("1대1 문의 창이 생성되었습니다");
  }
}

}  // namespace game
