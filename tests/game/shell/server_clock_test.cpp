/*
 * Covers the server's clock, with its cached date and its failures, and what the play log records
 * before and after a character is in play. The clock test moves the local server's time and counts
 * requests to tell a cached answer from a fresh one. The log test reads entries back from the
 * local server, so pending replies must arrive first.
 */
#include "game/save/data_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "platform/content/content.h"
#include "platform/device/stand_ins.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/game_test.h"

namespace game {
namespace {

using ServerClock = support::GameTest;

TEST_F(ServerClock, TodayAsksOnlyWhileTheDevicesDateIsNotTheCachedOne) {
  ServerTimeManager& clock = ServerTimeManager::instance();
  const auto asked = [this] { return game.network().Count(backend::call::kServerTime); };
  const text::DateTime deviceToday = ServerTimeManager::DeviceTimeInKorea().Date();

  // 16:30 in UTC is already the next day in Korea.
  game.server().SetTime(text::DateTime(2024, 3, 1, 16, 30, 0).UnixMilliseconds());
  // Korea is nine hours ahead of UTC, so 16:30 on March 1 reads as 01:30 on March 2.
  EXPECT_EQ(clock.GetServerTimeNow(), text::DateTime(2024, 3, 2, 1, 30, 0));
  const int before = asked();
  for (int call = 1; call <= 2; ++call) {
    EXPECT_EQ(clock.GetServerTimeToday(), text::DateTime(2024, 3, 2));
    EXPECT_EQ(asked(), before + call) << "the device is on another day, so every call asks";
  }

  // With the server on the device's own day, the first call for today asks and fills the cache,
  // and the second is answered from it.
  game.server().SetTime(game.utcMilliseconds());
  EXPECT_EQ(clock.GetServerTimeToday(), deviceToday);
  const int cached = asked();
  EXPECT_EQ(clock.GetServerTimeToday(), deviceToday);
  EXPECT_EQ(asked(), cached);

  // The cache stays on its day for the rest of the device's day, whatever the server says meanwhile.
  game.server().SetTime(text::DateTime(2024, 3, 1, 16, 30, 0).UnixMilliseconds());
  // This call asks every time, so it accounts for the one extra request; the call for today that
  // follows adds none.
  clock.GetServerTimeNow();
  EXPECT_EQ(clock.GetServerTimeToday(), deviceToday);
  EXPECT_EQ(asked(), cached + 1);

  game.network().On(backend::call::kServerTime).Fail(500);
  EXPECT_THROW(clock.GetServerTimeNow(), ServerTimeUnavailable);
  // A time that does not read is no time either, with a failed reply for the central handling.
  for (const json::Value& body :
       {json::Object(), json::Object({{"utcTime", 5}}), json::Object({{"utcTime", "not a time"}})}) {
    game.network().On(backend::call::kServerTime).Answer({.body = body});
    try {
      clock.GetServerTimeNow();
      ADD_FAILURE() << body.Dump();
    } catch (const ServerTimeUnavailable& failure) {
      EXPECT_FALSE(failure.reply.IsSuccess()) << body.Dump();
    }
  }
}

TEST_F(ServerClock, ThePlayLogNamesTheCharacterOnceOneIsChosenAndItsSceneStartsTheOfferWall) {
  game.SignIn();
  LogManager::InsertLog("before", {{"단계", 1}});
  // The media id is still empty after signing in, so the offer wall is started by entering the
  // main scene and not earlier.
  EXPECT_EQ(device::StandIns::instance().offerWallMediaId, "");
  game.EnterMainScene();
  EXPECT_EQ(device::StandIns::instance().offerWallMediaId,
            content::Settings("offer_wall")["mediaId"].AsText());
  LogManager::InsertLogSync("after", {{"단계", 2}});
  // Both log entries have to reach the server before they are read back.
  game.WaitForReplies();

  // Gives an empty text unless exactly one entry has the title, so a lost entry and a doubled one
  // both fail the comparison.
  const auto valuesOf = [this](const char* title) {
    const auto entries = game.server().Operate().PlayLog({.title = title});
    return entries.size() == 1 ? entries[0].values.Dump() : "";
  };
  EXPECT_EQ(valuesOf("before"), json::Object({{"단계", 1}}).Dump());
  // The caller passed only one value; the nickname was added by the log itself, which the entry
  // written before the scene lacks.
  EXPECT_EQ(valuesOf("after"),
            json::Object({{"단계", 2}, {"캐릭터 닉네임", DataManager::instance().nickname}}).Dump());
}

}  // namespace
}  // namespace game
