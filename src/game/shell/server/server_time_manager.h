#pragma once

#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace game {

// The game's clock for resets, countdowns and opening hours: the server's time, in Korea. There is no falling
// back on the device's clock: when the server does not answer, these throw.
class ServerTimeManager : public engine::Manager<ServerTimeManager> {
 public:
  // Asks the server every time, and blocks.
  text::DateTime GetServerTimeNow();
  // The date at 00:00. It asks only when the device has moved on to another date.
  text::DateTime GetServerTimeToday();
  // Whether it is the two hours of the night in which the rankings are counted and several features close.
  bool IsRankingCheckTime();

  // The device's own idea of the time in Korea.
  static text::DateTime DeviceTimeInKorea();
  // And in its own time zone.
  static text::DateTime DeviceLocalTime();

 private:
  text::DateTime todayTime;
};

}  // namespace game
