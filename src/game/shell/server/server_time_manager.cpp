#include "game/shell/server/server_time_manager.h"

#include <ctime>

#include "platform/backend/client.h"

namespace game {
namespace {

constexpr int kKoreaHoursAhead = 9;

}  // namespace

text::DateTime ServerTimeManager::DeviceTimeInKorea() {
  return text::DateTime::FromUnixMilliseconds(engine::UtcMilliseconds()).AddHours(kKoreaHoursAhead);
}

text::DateTime ServerTimeManager::DeviceLocalTime() {
  const std::time_t now = engine::UtcMilliseconds() / 1000;
  std::tm local{};
  localtime_r(&now, &local);
  return text::DateTime::FromUnixMilliseconds(engine::UtcMilliseconds()).AddSeconds(local.tm_gmtoff);
}

text::DateTime ServerTimeManager::GetServerTimeNow() {
  const backend::Reply reply = backend::Client::instance().Call(backend::GetServerTime());
  if (!reply.IsSuccess()) throw std::runtime_error("the server gave no time: " + reply.ToString());
  const text::DateTime now = text::DateTime::Parse(reply.body["utcTime"].AsText()).AddHours(kKoreaHoursAhead);
  if (DeviceTimeInKorea().Date() != todayTime) todayTime = now.Date();
  return now;
}

text::DateTime ServerTimeManager::GetServerTimeToday() {
  return DeviceTimeInKorea().Date() == todayTime ? todayTime : GetServerTimeNow().Date();
}

bool ServerTimeManager::IsRankingCheckTime() {
  const int hour = GetServerTimeNow().Hour();
  return hour == 3 || hour == 4;
}

}  // namespace game
