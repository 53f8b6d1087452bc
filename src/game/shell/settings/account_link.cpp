/*
 * Shows whether the account is a guest's, and links a guest to Google or Apple. Either way the
 * platform's sign-in gives a token, the backend changes the account with it, and a success drops
 * the guest ID and refreshes the page. The loading overlay covers the whole course, so every way
 * out has to take it off.
 */
#include "game/shell/settings/account_link.h"

#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/login/apple_nonce.h"
#include "platform/backend/client.h"
#include "platform/device/services.h"

namespace game {
namespace {

using backend::FederationType;
using AppleError = device::AppleSignIn::Error;

LoadingManager& Overlay() { return LoadingManager::instance(); }

std::string AccountKind(bool guest) {
  if (guest) return Localize("Additional_351");
  // A linked account is named by the platform, not by asking which service it belongs to.
  if (device::IsAndroid()) return Localize("Additional_352");
  return device::IsIos() ? Localize("Additional_353") : "에디터";
}

// Gives a text key, not the text: the alert needs it localized first, while the toast is handed
// the key.
const char* RefusalOf(const backend::Reply& reply) {
  if (reply.status == backend::status::kBadRequest) return "Additional_358";
  return reply.status == backend::status::kConflict ? "Additional_355" : "Additional_356";
}

void ReportAppleFailure(std::string_view reason) {
  Overlay().Loading_Off();
  Toast("Additional_359");
  Debug::ForceLog(reason);
}

void OnAppleError(const AppleError& error) {
  // Cancelling, and codes outside the known range, only take the overlay off; the player gets no
  // message.
  const bool known = error.code >= AppleError::kUnknown && error.code <= AppleError::kFailed;
  if (known && error.code != AppleError::kCancelled) return ReportAppleFailure(error.description);
  Overlay().Loading_Off();
}

}  // namespace

void AccountLink::Refresh() {
  // A stored guest ID is what marks the account as a guest's.
  const bool guest = !backend::Client::instance().guestId().empty();
  t_AcctountStatus.text = AccountKind(guest);
  googleButton.SetActive(guest && device::IsAndroid());
  appleButton.SetActive(guest && device::IsIos());
}

void AccountLink::GoogleInterlock() {
  // Stays on through the sign-in and the server call; OnGoogleReply takes it off.
  Overlay().Loading_On();
  device::GoogleSignIn::instance().SignIn(this, [this](bool success, const std::string& /*error*/,
                                                       const std::string& token) {
    if (!success) {
      Overlay().Loading_Off();
      return Toast("Additional_360");
    }
    backend::Client::instance().Enqueue(backend::ChangeGuestToFederation(token, FederationType::Google), this,
                                        [this](const backend::Reply& reply) { OnGoogleReply(reply); });
  });
}

void AccountLink::OnGoogleReply(const backend::Reply& reply) {
  Overlay().Loading_Off();
  AlertManager& alerts = GameSystem::instance().alertManager;
  if (reply.IsSuccess()) {
    ForgetGuest();
    return alerts.Alert(Localize("Additional_357"));
  }
  // The next attempt is then asked for an account again.
  device::GoogleSignIn::instance().SignOut(this, [](bool success, const std::string& error) {
    Debug::Log(success ? "로그아웃 성공" : "구글 로그아웃 에러 응답 발생 : " + error);
  });
  alerts.Alert(Localize(RefusalOf(reply)));
}

void AccountLink::AppleInterlock() {
  device::AppleSignIn& apple = device::AppleSignIn::instance();
  // Checked before the overlay goes up and before anything is asked of the system.
  if (!apple.IsSupported()) return ReportAppleFailure("Sign in with Apple is not supported here");
  Overlay().Loading_On();
  apple.SignIn(
      {.nonce = NewAppleNonce()}, this, [this](const std::string& token) { OnAppleToken(token); },
      OnAppleError);
}

void AccountLink::OnAppleToken(const std::string& token) {
  try {
    backend::Client::instance().Enqueue(backend::ChangeGuestToFederation(token, FederationType::Apple), this,
                                        [this](const backend::Reply& reply) { OnAppleReply(reply); });
  } catch (const std::exception& error) {
    ReportAppleFailure(error.what());
  }
}

void AccountLink::OnAppleReply(const backend::Reply& reply) {
  Overlay().Loading_Off();
  if (!reply.IsSuccess()) return Toast(RefusalOf(reply));
  ForgetGuest();
  Toast("Additional_354");
}

void AccountLink::ForgetGuest() {
  // The ID must go first: Refresh reads it, and would otherwise still show a guest and the link
  // button.
  backend::Client::instance().DeleteGuestId();
  Refresh();
}

}  // namespace game
