/*
 * Reads the time from the server, and keeps the last date in todayTime to spare further calls. The
 * device's clock only decides whether that date is still current.
 */
#include "game/shell/server/server_time_manager.h"

#include <ctime>

#include "game/save/debug.h"
#include "game/save/server_checks.h"
#include "game/shell/server/korea_time.h"
#include "platform/backend/client.h"

namespace game {

text::DateTime ServerTimeManager::DeviceTimeInKorea() {
  return InKorea(text::DateTime::FromUnixMilliseconds(engine::UtcMilliseconds()));
}

text::DateTime ServerTimeManager::DeviceLocalTime() {
  const std::time_t now = engine::UtcMilliseconds() / 1000;
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is the zone's distance from UTC in seconds, summer time included: 7200 for UTC+2.
  return text::DateTime::FromUnixMilliseconds(engine::UtcMilliseconds()).AddSeconds(local.tm_gmtoff);
}

text::DateTime ServerTimeManager::GetServerTimeNow() {
  // Throws before todayTime is touched, so a failure leaves the known date as it was.
  const text::DateTime now = KoreaTimeOf(backend::Client::instance().Call(backend::GetServerTime()));
  if (DeviceTimeInKorea().Date() != todayTime) todayTime = now.Date();
  return now;
}

text::DateTime ServerTimeManager::GetServerTimeToday() {
  // While both say 5 May nothing is sent; once the device reaches 6 May the server is asked. If
  // the device's date differs from the server's, each call asks.
  return DeviceTimeInKorea().Date() == todayTime ? todayTime : GetServerTimeNow().Date();
}

bool ServerTimeManager::IsRankingCheckTime() { return IsRankingCheckTime(GetServerTimeNow()); }

bool ServerTimeManager::IsRankingCheckTime(text::DateTime now) {
  const int hour = now.Hour();
  // From 03:00 up to 04:59.
  return hour == 3 || hour == 4;
}

void TellNoServerTime(const ServerTimeUnavailable& failure) { ConfirmServerTime(failure.reply); }

void LogNoServerTime(const ServerTimeUnavailable& failure) { Debug::Log(failure.what()); }

}  // namespace game
