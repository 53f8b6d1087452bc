/*
 * Leads a signed-in account through the questions that stand before the server group. A step
 * either calls the next one or opens a window and returns, and then the window's buttons carry on;
 * server replies come back through callbacks queued on the manager. The steps share the account
 * file, which holds the terms mark, the push setting and the family name, so a later start can
 * pass over what has been answered. The terms and the name both lead to LoadingComplete, which
 * goes on to GroupCheck or first offers the newer server copy.
 */
#include "game/save/debug.h"
#include "game/save/log_console.h"
#include "game/save/server_tables.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/login/login_screen.h"
#include "game/shell/login/name_rule.h"
#include "game/shell/push/push_manager.h"
#include "platform/backend/client.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"

// From the sign-in to the server group: the restore offer, the terms, the family name and the newer copy.
namespace game {
namespace {

constexpr const char* kTermsKey = "AgreeTerms";
constexpr int kTermsAccepted = 3;
constexpr const char* kOperatorChart = "151529";
constexpr std::array<std::string_view, 3> kReservedWords = {"GM", "운영자", "개발자"};

backend::Client& Backend() { return backend::Client::instance(); }
const std::string& AccountFile() { return DataManager::instance().familySaveFile; }

// An unreadable time counts as missing.
bool ServerCopyIsNewer(const backend::Cell& family) {
  // One key serves both the server's row and the file on the device.
  constexpr const char* kKey = "UpdateTime";
  const backend::Cell* cell = family.Find(kKey);
  const auto onServer = text::DateTime::TryParse(cell && cell->IsText() ? cell->AsText() : "");
  if (!onServer) return false;
  const storage::Value* saved = storage::Read(AccountFile()).Find(kKey);
  const bool isText = saved && saved->type() == storage::Value::Type::Text;
  const auto onDevice = text::DateTime::TryParse(isText ? saved->As<std::string>() : "");
  // Without a readable time on the device, a readable server time wins. Equal times do not count
  // as newer, so they raise no offer.
  return !onDevice || *onServer > *onDevice;
}

}  // namespace

void LoginManager::ServerDataCheck() {
  // The save directory alone tells whether the device has data; the server is asked only when it
  // is missing.
  if (storage::DirectoryExists(DataManager::instance().saveDirectory)) return AgreeTermsCheck();
  SetStatus("Login_19");
  Backend().Enqueue(backend::GetOwnRows(kFamilyTable, 1), this, [this](const backend::Reply& family) {
    if (!family.IsSuccess()) return SetStatus("Login_13");
    // No row means that the account has nothing to restore, which is not an error.
    family.Rows().empty() ? AgreeTermsCheck() : screen_->serverDataLoadPopup.Open();
  });
}

void LoginManager::ShowRestoreRunning() {
  SetStatus("Save_Restoring");
  screen_->serverDataLoadPopup.Close();
  screen_->newDataPopup.Close();
}

void LoginManager::AgreeTermsCheck() {
  // A missing mark loads as 0, so a first start asks, and so does any stored value other than 3.
  if (storage::Load(AccountFile(), kTermsKey, 0) != kTermsAccepted) return screen_->agreeTermsPopup.Show();
  // The name is taken from the backend client, not from the file, so a player who accepted the
  // terms but left before naming comes back to this question.
  if (Backend().nickname().empty()) return FamilyNameOpen();

  // The callback below takes a copy of this, since the local is gone when the reply arrives.
  const auto goOn = [this] {
    LoadingComplete();
    PushManager::instance().Init();
  };
  // Operators already in the map are not fetched again.
  if (!DataManager::instance().gmIndates.empty()) return goOn();
  Backend().Enqueue(backend::GetChart(kOperatorChart), this, [this, goOn](const backend::Reply& chart) {
    // A failed chart is only logged; the player goes on either way.
    chart.IsSuccess() ? ReadOperators(chart) : Debug::Log("GM 리스트를 불러오는데 실패했습니다");
    goOn();
  });
}

void LoginManager::ReadOperators(const backend::Reply& chart) {
  DataManager& data = DataManager::instance();
  for (const json::Value& row : chart.body["rows"].items()) {
    // The default text doubles as the mark of a row without an inDate, which is then left out.
    const std::string accountId = row.Get("inDate", "없음").AsText();
    if (accountId != "없음") data.gmIndates[row.Get("Nickname", "").AsText()] = accountId;
  }
  if (!data.IsGameManager()) return;
  Debug::isDebugBuild() = true;
  LogConsole::instance().Show();
}

void LoginManager::AgreeTermsApply(int code) {
  const bool acceptsAll = code != 0;
  // These two items are required, and the first one unticked ends the call before anything is
  // saved. Push below is optional.
  if (!acceptsAll && !screen_->agreeTermsToggle.on()) return Toast("Login_21");
  if (!acceptsAll && !screen_->personInfoToggle.on()) return Toast("Login_22");

  const bool push = acceptsAll || screen_->pushAgreeToggle.on();
  if (push) PushManager::instance().PushOn();
  // A refusal is stored too, as 0.
  storage::Save(AccountFile(), PushManager::kSettingKey, push ? 1 : 0);
  storage::Save(AccountFile(), kTermsKey, kTermsAccepted);
  screen_->agreeTermsPopup.Hide();
  Backend().nickname().empty() ? FamilyNameOpen() : LoadingComplete();
}

void LoginManager::GoToAgreeTerms() { screen_->OpenDocument("terms", "Login_TermsName", "Login_TermsText"); }

void LoginManager::GoToPersonInfo() {
  screen_->OpenDocument("privacy", "Login_PrivacyName", "Login_PrivacyText");
}

void LoginManager::FamilyNameOpen() { screen_->familyNamePopup.OpenEmpty(); }

// There is no going on without a name, so this is a step back.
void LoginManager::FamilyNameCancel() {
  screen_->familyNamePopup.Close();
  screen_->agreeTermsPopup.Show();
}

bool LoginManager::CheckNickname() const { return IsValidName(screen_->familyNamePopup.input.text); }

void LoginManager::FamilyNameOK() {
  const std::string name = screen_->familyNamePopup.input.text;
  // The form and the reserved words are checked on the device first, so a name that fails here
  // costs no request.
  if (!CheckNickname()) return Toast("Login_18");
  const auto isInName = [&name](std::string_view word) { return text::Contains(name, word); };
  // The word may stand anywhere in the name: "myGM1" is refused because it contains "GM".
  if (std::ranges::any_of(kReservedWords, isInName)) return Toast("Login_14");

  // The overlay stays on across both requests. Each end of the chain has to turn it off: the
  // refusal below, or the reply in CreateFamilyName.
  LoadingManager::instance().Loading_On();
  // The name is captured by value, so the name created is the one that was checked, whatever the
  // input holds by then.
  Backend().Enqueue(backend::CheckNicknameDuplication(name), this, [this, name](const backend::Reply& check) {
    if (check.IsSuccess()) return CreateFamilyName(name);
    LoadingManager::instance().Loading_Off();
    Toast(check.status == backend::status::kConflict ? "Login_17" : "Login_18");
  });
}

void LoginManager::CreateFamilyName(const std::string& name) {
  Backend().Enqueue(backend::CreateNickname(name), this, [this, name](const backend::Reply& reply) {
    LoadingManager::instance().Loading_Off();
    // Creation can fail even after the check has passed, so the window stays open for another try
    // and nothing is saved.
    if (!reply.IsSuccess()) return Toast("Login_16");
    Toast("Login_15");
    storage::Save(AccountFile(), "FamilyName", name);
    screen_->familyNamePopup.Close();
    LoadingComplete();
  });
}

void LoginManager::LoadingComplete() {
  SetStatus("Login_12");
  Backend().Enqueue(backend::GetOwnRows(kFamilyTable, 1), this, [this](const backend::Reply& family) {
    if (!family.IsSuccess()) return SetStatus("Login_13");
    // An account without rows has no newer copy, so it goes straight to the group.
    std::ranges::any_of(family.Rows(), ServerCopyIsNewer) ? screen_->newDataPopup.Open() : GroupCheck();
  });
}

}  // namespace game
