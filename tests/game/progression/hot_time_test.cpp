/*
 * Checks how announcements on the local server become the boosts dropRate, exp and farmingField of
 * the HotTimeManager. The first test covers the date reader alone, and the others run in the main
 * scene. Publishing or withdrawing changes only the server, so the manager learns of it with its
 * next request, made by Ask or by its own hourly timer. Between requests a check every minute
 * compares the stored periods with the clock, which is why the tests skip the clock and then wait
 * 61 seconds.
 */
#include "game/progression/events/hot_time_manager.h"
#include "platform/backend/wire.h"
#include "platform/engine/scenes.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/game_test.h"

namespace game {
namespace {

// The readable rows all name one moment, 20:00 in Korea. A zone in the text wins over the device's
// offset: 06:00 at -05:00 is 11:00 UTC, nine hours behind Korea. Without a zone the offset counts,
// so 12:00 in Paris is 11:00 UTC too. A date that does not exist, such as 30 February, gives
// nullopt and does not roll over into March.
TEST(HotTimeDates, AreReadInTheirOwnZoneOrTheDevicesAndGiveKoreaTime) {
  const text::TimeSpan utc, paris = text::TimeSpan::FromHours(1);
  const text::DateTime eight(2027, 1, 13, 20);
  const std::tuple<std::string_view, text::TimeSpan, std::optional<text::DateTime>> cases[] = {
      {"2027-01-13T20:00:00+09:00", paris, eight},
      {"2027-01-13T11:00:00.000Z", paris, eight},
      {"2027-01-13T06:00:00-05:00", utc, eight},
      {"2027-01-13 11:00:00", utc, eight},
      {"2027-01-13 12:00:00", paris, eight},
      {"2027-01-13T12:00:00", paris, eight},
      {"", utc, std::nullopt},
      {"soon", utc, std::nullopt},
      {"2027-02-30T20:00:00+09:00", utc, std::nullopt},
  };
  for (const auto& [written, offset, korea] : cases)
    EXPECT_EQ(AnnouncedKoreaTime(written, offset), korea) << written;
}

class HotTime : public support::MainSceneTest {
 protected:
  // The game starts at noon in Korea.
  static constexpr const char *kMorning = "2027-01-13T11:00:00+09:00",
                              *kAfternoon = "2027-01-13T13:00:00+09:00";

  static HotTimeManager& hotTime() {
    return engine::ActiveScene()->FindChild("HotTimeManager")->Get<HotTimeManager>();
  }
  // The title picks the boost and the content is its multiplier. The id that comes back is what
  // WithdrawAnnouncement takes.
  std::string Publish(std::string title, std::string content, std::string start = kMorning,
                      std::string end = kAfternoon, bool isPublic = true) {
    return game.server().Operate().PublishAnnouncement({.title = std::move(title),
                                                        .content = std::move(content),
                                                        .startDate = std::move(start),
                                                        .endDate = std::move(end),
                                                        .isPublic = isPublic});
  }
  void Ask() {
    hotTime().GetHotTime();
    game.WaitForReplies();
  }
};

TEST_F(HotTime, APublishedBoostIsOnWithinItsPeriodAndAboveOnce) {
  EXPECT_FALSE(hotTime().dropRate.on);
  Publish("드랍율", "2");
  Publish("경험치", "1");
  // This title names no boost, so it must leave all three alone.
  Publish("설날", "5");
  Ask();
  // A reference to the manager's own record, so the last check of this test sees what the minute's
  // check has changed.
  const HotTimeManager::HotTimeInfo& drops = hotTime().dropRate;
  EXPECT_TRUE(drops.on);
  EXPECT_EQ(drops.multiple, 2);
  EXPECT_EQ(drops.startDate, text::DateTime(2027, 1, 13, 11));
  EXPECT_EQ(drops.endDate, text::DateTime(2027, 1, 13, 13));
  EXPECT_FALSE(hotTime().exp.on) << "a multiplier of 1 is no boost";
  EXPECT_EQ(hotTime().exp.multiple, 1);
  EXPECT_FALSE(hotTime().farmingField.on);

  // The minute's check ends it, without another request.
  game.SkipClock(3600);
  game.Wait(61);
  EXPECT_FALSE(drops.on);
}

TEST_F(HotTime, TheManagerAsksAgainEveryHourByItself) {
  // The period runs until 18:00 because the waits below add up to 3610 seconds, just over the
  // hour, and the default period would have ended at 13:00.
  Publish("경험치", "2", kMorning, "2027-01-13T18:00:00+09:00");
  game.Wait(3500);
  EXPECT_FALSE(hotTime().exp.on) << "published after the manager asked";
  game.Wait(110);
  game.WaitForReplies();
  EXPECT_TRUE(hotTime().exp.on);
}

TEST_F(HotTime, AFailedListChangesNothingAndAsksForThreeAtMost) {
  const std::string drops = Publish("드랍율", "2");
  Ask();
  ASSERT_TRUE(hotTime().dropRate.on);
  // Withdrawn before the request fails, so a failure treated as an empty list would show up as the
  // boost going off.
  game.server().Operate().WithdrawAnnouncement(drops);
  game.network().On(backend::call::kAnnouncementList).Fail(500);
  Ask();
  EXPECT_TRUE(hotTime().dropRate.on) << "nothing is known until the next hour";
  EXPECT_EQ(hotTime().dropRate.multiple, 2);
  const std::vector<backend::Request> sent = game.network().Sent(backend::call::kAnnouncementList);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().args["limit"].AsInt(), 3);
}

TEST_F(HotTime, AWithdrawnOrUnreadableAnnouncementChangesWhatItShould) {
  const std::string fields = Publish("파밍필드재료", "3");
  Publish("경험치", "2", "2027-01-13T13:00:00+09:00", "2027-01-13T15:00:00+09:00");
  Ask();
  EXPECT_TRUE(hotTime().farmingField.on);
  EXPECT_FALSE(hotTime().exp.on) << "not yet";
  game.SkipClock(3600);
  game.Wait(61);
  EXPECT_TRUE(hotTime().exp.on) << "the minute's check starts it";

  game.server().Operate().WithdrawAnnouncement(fields);
  Publish("경험치", "many");
  Ask();
  EXPECT_FALSE(hotTime().farmingField.on);
  EXPECT_EQ(hotTime().farmingField.endDate, text::DateTime());
  EXPECT_TRUE(hotTime().exp.on) << "an unreadable multiplier leaves the boost as it was";
  EXPECT_EQ(hotTime().exp.endDate, text::DateTime(2027, 1, 13, 15));
  game.Wait(61);
  EXPECT_FALSE(hotTime().farmingField.on) << "withdrawn, it stays off within its old period";

  // Only the newest three count; the last of them has the last word.
  Publish("드랍율", "2");
  Publish("드랍율", "4");
  // This period ended at 12:00 and the clock is past 13:00, so the multiplier is taken over while
  // the boost stays off.
  Publish("드랍율", "3", "2027-01-13T11:00:00+09:00", "2027-01-13T12:00:00+09:00");
  Ask();
  EXPECT_EQ(hotTime().dropRate.multiple, 3);
  EXPECT_FALSE(hotTime().dropRate.on);
  EXPECT_TRUE(hotTime().exp.on) << "its rows are no longer listed";
}

}  // namespace
}  // namespace game
