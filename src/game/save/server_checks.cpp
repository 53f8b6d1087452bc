#include "game/save/server_checks.h"

#include <fmt/core.h>

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/frequent_data_manager.h"
#include "game/save/server_notice.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "platform/backend/client.h"

namespace game {
namespace {

constexpr int kRefreshAttempts = 4;

backend::Reply Call(backend::Request request) { return backend::Client::instance().Call(std::move(request)); }

bool IsClosed(const backend::Reply& status) {
  if (!status.IsSuccess()) return false;
  const std::string code = backend::ServerStatusText(status);
  return code == "1" || code == "2";
}

bool IsRefusedRefresh(const backend::Reply& refresh) {
  return refresh.status == backend::status::kUnauthorized &&
         refresh.MessageContains(backend::kBadRefreshToken);
}

// Never the whole reply: that of a refresh holds the tokens.
std::string StatusLine(const backend::Reply& reply) {
  return fmt::format("{} {}", reply.status, reply.message);
}

// The reply that decides: that of the alive check, unless the service refused the token as expired; then that
// of the last attempt to refresh it. A check that failed otherwise (a time-out, the server unreachable) says
// nothing of the token, which is then left as it is.
backend::Reply RenewToken() {
  backend::Reply reply = Call(backend::IsAccessTokenAlive());
  if (reply.status != backend::status::kUnauthorized) return reply;
  for (int attempt = 0; attempt < kRefreshAttempts; ++attempt) {
    reply = Call(backend::RefreshToken());
    if (reply.IsSuccess()) break;
  }
  return reply;
}

void FlushAndFreeze(std::string notice) {
  FrequentDataManager::SyncAll();
  ServerNotice::instance().Freeze(std::move(notice));
}

// A closed server refuses tokens too, and then that is what the player needs to hear.
void FreezeForDeadSession(const backend::Reply& cause) {
  const bool closed = IsClosed(Call(backend::GetServerStatus()));
  if (!closed) Debug::Log(StatusLine(cause));
  FlushAndFreeze(Localize(closed ? "Data_2" : "Data_12"));
}

void ReportNoAnswer(const backend::Reply& reply, std::string_view consoleLine) {
  DataManager& data = DataManager::instance();
  if (!data.loginScene) Toast("Data_4");
  Debug::Log(consoleLine);
  data.ErrorCodeCheck(reply);
}

}  // namespace

bool ConfirmServerRuns(const backend::Reply& status) {
  if (!status.IsSuccess()) {
    ReportNoAnswer(status, "서버 상태 불러오기 실패");
    return false;
  }
  if (!IsClosed(status)) return true;
  FlushAndFreeze(Localize("Data_2"));
  return false;
}

bool ConfirmServerTime(const backend::Reply& time) {
  if (!time.IsSuccess()) ReportNoAnswer(time, "서버 시간 불러오기 실패");
  return time.IsSuccess();
}

void RenewTokenIfDead() { RenewToken(); }

void ReportRefusedSave(const backend::Reply& reply) {
  if (reply.status == backend::status::kForbidden) ServerNotice::instance().Show(Localize("Data_6"));
  DataManager::instance().ErrorCodeCheck(reply);
}

void DataManager::ErrorCodeCheck(const backend::Reply& reply) {
  LoadingManager::instance().Loading_Off();
  switch (reply.status) {
    case backend::status::kUnauthorized:
      if (IsRefusedRefresh(RenewToken())) FreezeForDeadSession(reply);
      break;
    case backend::status::kTimedOut:
      Toast("ErrorCode : " + reply.StatusCode());
      break;
    case backend::status::kForbidden:
      if (reply.MessageContains(backend::kBlockedUser)) {
        FlushAndFreeze(Localize("Login_38") + "\n" + Localize("Login_40"));
      }
      break;
  }
}

bool DataManager::TokenCheck() {
  const backend::Reply renewal = RenewToken();
  if (!IsRefusedRefresh(renewal)) return true;
  FreezeForDeadSession(renewal);
  return false;
}

void DataManager::TokenRefresh() {
  for (int attempt = 0; attempt < kRefreshAttempts; ++attempt) {
    const backend::Reply reply = Call(backend::RefreshToken());
    Debug::ForceLog(StatusLine(reply));
    if (reply.IsSuccess()) return Debug::ForceLog("토큰 리프레시 성공");
    if (IsRefusedRefresh(reply)) return ServerNotice::instance().Freeze(Localize("Data_12"));
  }
}

}  // namespace game
