/*
 * Signs the account in as a guest, through Google or Apple, or with the test id in the editor, and
 * leads all these ways to OnSignInReply. Login chooses a way by itself when the device holds a
 * family save and shows the buttons otherwise; startedByButton_ keeps that for later, when a
 * failed attempt may bring the buttons back. After a success the save of another account is
 * deleted first, and then the nickname decides between the terms and the server data. An exception
 * in that step goes to LoginException, which looks for a copy on the server.
 */
#include "game/save/debug.h"
#include "game/save/server_restore.h"
#include "game/save/server_tables.h"
#include "game/shell/hub.h"
#include "game/shell/login/apple_nonce.h"
#include "game/shell/login/login_screen.h"
#include "game/shell/server/korea_time.h"
#include "platform/backend/client.h"
#include "platform/device/services.h"
#include "platform/storage/storage.h"

// Signing in, by itself or by a button.
namespace game {
namespace {

backend::Client& Backend() { return backend::Client::instance(); }

// `unnamed` is whose a save without a family name is taken to be.
void DeleteSaveOfAnotherAccount(const std::string& unnamed) {
  DataManager& data = DataManager::instance();
  const std::string& nickname = Backend().nickname();
  // An account without a nickname has no family yet, so whatever save lies on the device cannot be
  // its own and is deleted as well.
  if (nickname.empty() || storage::Load(data.familySaveFile, "FamilyName", unnamed) != nickname) {
    data.DeleteSaveFile();
  }
  ServerRestore::ExpectSaveReadable();
}

bool IsFailure(const device::AppleSignIn::Error& error) {
  using Error = device::AppleSignIn::Error;
  // Cancelling is no failure, nor is a code outside this range: AppleLogin then sets no status and
  // logs nothing, but still offers the buttons again.
  return error.code >= Error::kUnknown && error.code <= Error::kFailed && error.code != Error::kCancelled;
}

void OfferServerCopy(const backend::Reply& family) {
  if (!family.IsSuccess()) return;
  // Reading the row or its date may throw. That is only logged, since this already runs as the
  // aftermath of a failed login.
  try {
    const std::vector<backend::Cell> rows = family.Rows();
    // Without a row the server holds no copy, so there is nothing to offer.
    if (rows.empty()) return;
    const text::DateTime savedAt = text::DateTime::Parse(rows[0]["updatedAt"].AsText());
    ServerRestore::instance().ShowLocalDataBroken(InKorea(savedAt).Format(Localize("Login_61")));
  } catch (const std::exception& error) {
    Debug::Log(error.what());
  }
}

}  // namespace

void LoginManager::Login() {
  SetStatus("Additional_12");
  // With no family save the player has to choose. With one, a guest id goes before the platform's
  // service, so that a guest on Android is not sent to Google.
  startedByButton_ = !storage::FileExists(DataManager::instance().familySaveFile);
  if (startedByButton_) {
    ShowSignInButtons(true);
  } else if (!Backend().guestId().empty()) {
    SetStatus("Additional_13");
    GuestLoginOK();
  } else if (device::IsAndroid()) {
    SetStatus("Additional_14");
    GoogleLogin();
  } else if (device::IsIos()) {
    SetStatus("Additional_15");
    AppleLogin();
  } else {
    SetStatus("에디터 로그인 중..");
    BackendLogin("");
  }
}

// The platform decides which buttons exist in the group, `shown` whether the group is visible. The
// logo takes its place, so one of the two is on the screen at a time.
void LoginManager::ShowSignInButtons(bool shown) {
  screen_->google.SetActive(device::IsAndroid());
  screen_->apple.SetActive(device::IsIos());
  screen_->development.SetActive(device::IsEditor() && !testID.empty());
  screen_->buttonGroup.SetActive(shown);
  screen_->logo.SetActive(!shown);
}

// After an automatic sign-in the buttons stay away: another account would delete this device's save.
void LoginManager::OfferSignInAgain() {
  if (startedByButton_) ShowSignInButtons(true);
}

void LoginManager::GuestLogin() { screen_->guestLoginPopup.Open(); }

void LoginManager::GuestLoginCancel() { screen_->guestLoginPopup.Close(); }

void LoginManager::GuestLoginOK() {
  ShowSignInButtons(false);
  screen_->guestLoginPopup.Close();
  Backend().Enqueue(backend::GuestSignIn("게스트 로그인"), this,
                    [this](const backend::Reply& reply) { OnSignInReply(reply); });
}

void LoginManager::GoogleLogin() {
  ShowSignInButtons(false);
  SetStatus("Login_4");
  device::GoogleSignIn::instance().SignIn(this, std::bind_front(&LoginManager::GoogleLoginCallback, this));
}

void LoginManager::GoogleLoginCallback(bool isSuccess, const std::string& errorMessage,
                                       const std::string& token) {
  if (isSuccess) return BackendLogin(token);
  SetStatus("Login_6");
  Debug::ForceLog(errorMessage);
  OfferSignInAgain();
}

void LoginManager::AppleLogin() {
  using device::AppleSignIn;
  ShowSignInButtons(false);
  // Serves both the error callback and the unsupported device below, so either way ends with the
  // buttons offered again.
  const auto onError = [this](const AppleSignIn::Error& error) {
    if (IsFailure(error)) {
      SetStatus("Additional_16");
      Debug::ForceLog(error.description);
    }
    OfferSignInAgain();
  };
  if (!AppleSignIn::instance().IsSupported())
    return onError({.description = "Apple sign-in is not supported"});
  AppleSignIn::instance().SignIn({.nonce = NewAppleNonce()}, this,
                                 std::bind_front(&LoginManager::BackendLogin, this), onError);
}

void LoginManager::BackendLogin(const std::string& idToken) {
  ShowSignInButtons(false);
  // The editor signs in with testID and leaves the token unused. On a platform that is neither
  // this nor one of the two below, no request is sent.
  if (device::IsEditor()) {
    Backend().Enqueue(backend::CustomSignIn(testID, password), this,
                      [this](const backend::Reply& reply) { OnDevelopmentReply(reply); });
  } else if (device::IsAndroid() || device::IsIos()) {
    const auto type = device::IsIos() ? backend::FederationType::Apple : backend::FederationType::Google;
    Backend().Enqueue(backend::FederatedSignIn(idToken, type, "GPGS"), this,
                      [this](const backend::Reply& reply) { OnSignInReply(reply); });
  }
}

void LoginManager::OnDevelopmentReply(const backend::Reply& reply) {
  // Unauthorized is taken to mean that the test id is not registered yet. It is signed up and
  // BackendLogin runs again, which comes back here; a refused sign-up ends the round.
  if (reply.status != backend::status::kUnauthorized) return OnSignInReply(reply);
  Backend().Enqueue(backend::CustomSignUp(testID, password), this, [this](const backend::Reply& signUp) {
    if (!signUp.IsSuccess()) return OnSignInRefused(signUp);
    SetStatus("Login_9");
    BackendLogin("");
  });
}

void LoginManager::OnSignInReply(const backend::Reply& reply) {
  if (!reply.IsSuccess()) return OnSignInRefused(reply);
  // Covers what is thrown before this method returns. Callbacks of requests that the next step
  // sends run outside of it.
  try {
    SetStatus(reply.status == backend::status::kCreated ? "Login_11" : "Login_10");
    const bool isDevelopmentAccount = device::IsEditor() && Backend().guestId().empty();
    // Passing the nickname itself makes a save without a family name count as this account's, so
    // it is kept.
    DeleteSaveOfAnotherAccount(isDevelopmentAccount ? "" : Backend().nickname());
    Backend().nickname().empty() ? AgreeTermsCheck() : ServerDataCheck();
  } catch (const std::exception& error) {
    LoginException(error);
  }
}

void LoginManager::OnSignInRefused(const backend::Reply& reply) {
  // A forbidden account sees the server's error code and gets no sign-in buttons back, unlike
  // after the other refusals.
  if (reply.status == backend::status::kForbidden) {
    screen_->t_Detect.text = reply.errorCode;
    return screen_->DetectPopup.Open();
  }
  // The server bounds how often one address or id may try: the player is to wait, not to check the network.
  Toast(reply.status == backend::status::kTooManyRequests ? "Login_TooManyTries" : "Login_SignInFailed");
  OfferSignInAgain();
}

void LoginManager::LoginException(const std::exception& error) {
  // Sending the report may throw too; caught here, it cannot keep the status and the request below
  // from happening.
  try {
    DataManager::instance().DataSend(error.what(), "LOGIN_EXCEPTION");
  } catch (const std::exception& mailError) {
    Debug::ForceLog(mailError.what());
  }
  SetStatus("Login_58");
  // One row is enough, as OfferServerCopy reads only the time of the first.
  Backend().Enqueue(backend::GetOwnRows(kFamilyTable, 1), this, OfferServerCopy);
}

}  // namespace game
