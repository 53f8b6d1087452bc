/*
 * Checks the reward for time away, first as the bare calculation and then through restarts with
 * the clock moved on. What counts as away depends on the stored LastSaveTime, so the tests vary
 * when the game saves, restarts, crashes or merely reloads the main scene, and look at whether the
 * offer appears and what it pays.
 */
#include "game/characters/level/level_system.h"
#include "game/scenes/scenes.h"
#include "game/shell/server/server_time_manager.h"
#include "game/world/offline/offline_manager.h"
#include "support/settings_test.h"
#include "support/story_test.h"

namespace game {
namespace {

constexpr double kHour = 3600;

TEST(OfflineRewardTest, GrowsWithTimeAndLevelUpToTenHours) {
  // Experience works out as seconds times level over 15, and a box comes for each full ten
  // minutes, both up to ten hours. Twelve hours at level 100 count as 36,000 seconds and give
  // 240,000 and 60 boxes. The coupon doubles the experience alone, level 300 gains none, and 599
  // seconds at level 1 give 39.93, cut to 39.
  const struct {
    double seconds;
    int level;
    bool coupon;
    std::int64_t exp;
    int boxes;
  } cases[] = {{12 * kHour, 100, false, 240000, 60},
               {12 * kHour, 100, true, 480000, 60},
               {kHour, 300, true, 0, 6},
               {599, 1, false, 39, 0}};
  for (const auto& [seconds, level, coupon, exp, boxes] : cases) {
    const OfflineReward reward = OfflineReward::For(seconds, level, coupon);
    EXPECT_EQ(std::pair(reward.exp, reward.boxes), std::pair(exp, boxes));
  }
}

class Offline : public support::StoryTest {
 protected:
  void ReturnAfter(double seconds) {
    game.Restart();
    // Skipped between restart and load, so the first check already sees the later time.
    game.SkipClock(seconds);
    game.LoadMainScene();
  }
};

TEST_F(Offline, TimeAwayIsPaidOnce) {
  // The extra 600 seconds use up the ten minutes by which the clock starts ahead, which leaves two
  // hours.
  ReturnAfter(2 * kHour + 600);
  EXPECT_THAT(game.Text("offline/t_OfflineTime"), testing::StartsWith("2시간0분"));
  game.Tap("offline/claim");
  // Pressed again while the window is still closing; this must not pay twice.
  OfflineManager::instance().Reward_Button();
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("offline"));

  game.Crash();
  game.LoadMainScene();
  EXPECT_FALSE(game.Visible("offline"));
  EXPECT_EQ(Held(EtcItems::일반장비상자), 12);
  // 7,200 seconds at level 1 over 15 make 480, and the same two hours make the 12 boxes.
  EXPECT_EQ(LevelSystem::instance().exp, 480);
}

TEST_F(Offline, TimeInTheGameIsNoTimeAwayOnceTheRewardIsSettled) {
  ReturnAfter(kHour);
  // A save while the offer is still open must not move the time it counts from, or the next return
  // would find nothing to claim.
  data().CurrentCharacterSaveSync(false);
  ReturnAfter(0);
  game.Tap("offline/claim");

  // This hour passes without a restart and after the claim, so it is play.
  game.SkipClock(kHour);
  game.LoadMainScene();
  EXPECT_FALSE(game.Visible("offline"));
  data().CurrentCharacterSave(false);
  game.WaitForReplies();
  ReturnAfter(0);
  EXPECT_FALSE(game.Visible("offline"));
}

TEST_F(Offline, TheFirstCheckStartsTheClockTenMinutesAheadAndEarlierReturnsOfferNothing) {
  ASSERT_TRUE(storage::KeyExists(data().playrecordSaveFile, "LastSaveTime"));
  const double ahead = (storage::Load<text::DateTime>(data().playrecordSaveFile, "LastSaveTime") -
                        ServerTimeManager::instance().GetServerTimeNow())
                           .TotalSeconds();
  EXPECT_NEAR(ahead, 600, 5);
  EXPECT_FALSE(game.Visible("offline"));

  ReturnAfter(10 * 60);
  EXPECT_FALSE(game.Visible("offline"));
  EXPECT_TRUE(OfflineManager::receipt());
}

// A new character plays for forty minutes and comes back to the main scene: by a restart after a save and
// two hours away, and by a language switch and a character switch, which save on the way.
TEST_F(Offline, ANewCharactersOwnPlayIsNoTimeAway) {
  int slot = 0;
  // Both switches come back through the character selection. The slot is captured by reference, so
  // each round picks its own character.
  const auto throughTheSettings = [&](const std::string& tab, const std::vector<std::string>& taps) {
    support::OpenSettings(game, tab);
    for (const std::string& path : taps) game.Tap(path);
    game.WaitForScene(kCharacterSelectScene);
    game.WaitUntil([this] { return !game.Visible("loading"); });
    game.Tap(fmt::format("select/slots/{}", slot));
    game.StartAdventure();
  };
  const struct {
    const char* route;
    std::function<void()> comeBack;
    // Null means that no offer may appear.
    const char* offered;
  } routes[] = {
      {"restart",
       [&] {
         data().CurrentCharacterSave(false);
         game.WaitForReplies();
         game.Restart();
         // Only these two hours may count; with the forty minutes of play the offer would be
         // longer.
         game.SkipClock(2 * kHour);
         game.LoadMainScene(0, slot);
       },
       "2시간0분"},
      {"language switch",
       [&] {
         throughTheSettings("alerts", {"settings/pages/alerts/language/open",
                                       "settings/pages/alerts/language/contents/items/1", "confirm/ok"});
       },
       nullptr},
      {"character switch", [&] { throughTheSettings("account", {"settings/pages/account/characterSelect"}); },
       nullptr},
  };
  for (const auto& [route, comeBack, offered] : routes) {
    SCOPED_TRACE(route);
    game.Restart();
    game.LoadMainScene(0, ++slot);
    game.WaitForMap();
    tracker().StopAutoMove();
    ASSERT_FALSE(OfflineManager::receipt());
    ASSERT_TRUE(storage::KeyExists(data().playrecordSaveFile, "LastSaveTime"));
    game.SkipClock(40 * 60);
    game.Wait(1);
    comeBack();
    if (offered) {
      EXPECT_THAT(game.Text("offline/t_OfflineTime"), testing::StartsWith(offered));
    } else {
      EXPECT_FALSE(game.Visible("offline")) << game.Text("offline/t_OfflineTime");
      EXPECT_TRUE(OfflineManager::receipt());
    }
  }
}

}  // namespace
}  // namespace game
