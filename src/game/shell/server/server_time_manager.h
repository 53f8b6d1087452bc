#pragma once

#include <utility>

#include "game/shell/server/korea_time.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace game {

// The game's clock for resets, countdowns and opening hours: the server's time, in Korea. There is no falling
// back on the device's clock: when the server does not answer, these throw `ServerTimeUnavailable`.
class ServerTimeManager : public engine::Manager<ServerTimeManager> {
 public:
  // Asks the server every time, and blocks.
  text::DateTime GetServerTimeNow();
  // The date at 00:00. It asks only when the device has moved on to another date.
  text::DateTime GetServerTimeToday();
  // Whether it is the two hours of the night in which the rankings are counted and several features close.
  bool IsRankingCheckTime();
  // The same, of a time that the caller read.
  static bool IsRankingCheckTime(text::DateTime now);

  // The device's own idea of the time in Korea.
  static text::DateTime DeviceTimeInKorea();
  // And in its own time zone.
  static text::DateTime DeviceLocalTime();

 private:
  text::DateTime todayTime;
};

// Tells the player that the server gave no time, as a save that cannot get it tells: the toast "Data_4", a
// console line, and the central handling of the failed reply, which also ends the busy overlay.
void TellNoServerTime(const ServerTimeUnavailable& failure);

// Only a console line, for what runs without the player asking.
void LogNoServerTime(const ServerTimeUnavailable& failure);

// Both run `action`, which reads the server's clock before it changes anything, and return false when the
// server gave no time. For an action that the player started, the player is told:
template <class Action>
bool WithServerTime(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const ServerTimeUnavailable& failure) {
    TellNoServerTime(failure);
    return false;
  }
}

// And for a refresh or a count that nobody asked for, the caller goes on with what it knew, and a later one
// asks again.
template <class Action>
bool IfServerTime(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const ServerTimeUnavailable& failure) {
    LogNoServerTime(failure);
    return false;
  }
}

}  // namespace game
