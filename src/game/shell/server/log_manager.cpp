/*
 * Sends titled entries to the backend's log, queued or blocking, and both ways handle the reply in
 * OnReply. The component also starts the offer wall on its first frame.
 */
#include "game/shell/server/log_manager.h"

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "platform/backend/client.h"
#include "platform/content/content.h"
#include "platform/device/services.h"

namespace game {
namespace {

backend::Request Entry(std::string_view title, backend::Params values) {
  const std::string& nickname = DataManager::instance().nickname;
  // Before a character is chosen the nickname may be empty, and the entry then goes without that
  // field.
  if (!nickname.empty()) values.Add("캐릭터 닉네임", nickname);
  return backend::InsertLog(title, values);
}

void OnReply(const backend::Reply& reply) {
  if (reply.IsSuccess()) return Debug::Log("로그 전송 성공");
  // A failed log entry gets the same central handling as other failed replies.
  DataManager::instance().ErrorCodeCheck(reply);
}

}  // namespace

void LogManager::InsertLog(std::string_view title, backend::Params values) {
  backend::Client::instance().Enqueue(Entry(title, std::move(values)), OnReply);
}

void LogManager::InsertLogSync(std::string_view title, backend::Params values) {
  OnReply(backend::Client::instance().Call(Entry(title, std::move(values))));
}

void LogManager::InsertException(const std::exception& error) {
  // Queued, so reporting an error does not hold up the code that caught it.
  InsertLog("Exception", {{"에러 내용 : ", error.what()}});
}

void LogManager::OnFirstFrame() {
  device::OfferWall::instance().Start(content::Settings("offer_wall")["mediaId"].AsText());
}

}  // namespace game
