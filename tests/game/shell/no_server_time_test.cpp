/*
 * Runs a table of player actions against a server whose clock cannot be read, and checks that each
 * shows the same toast, changes nothing and leaves no loading state on. A row splits into a
 * preparation that runs while the clock still works, the act itself after StopTheClock, and a
 * check of the state that must be untouched. A separate test restarts the game with a coupon
 * running and follows it from the failing clock to the recovered one.
 */
#include "game/characters/buffs/buff_coupon_manager.h"
#include "game/progression/events/event_manager.h"
#include "game/progression/mail/post_manager.h"
#include "game/scenes/scenes.h"
#include "game/shell/loading/loading_manager.h"
#include "platform/engine/scenes.h"
#include "platform/storage/storage.h"
#include "support/misc_item_test.h"

namespace game {
namespace {

using enum EtcItems;

// The using-declarations make inherited helpers public, because the lambdas in kActions are not
// members and can reach only what a NoServerTime reference exposes.
class NoServerTime : public support::MiscItemTest {
 public:
  using MiscItemTest::game;
  using MiscItemTest::Give;
  using MiscItemTest::Held;
  using MiscItemTest::OpenFromMenu;
  using MiscItemTest::UseAll;

  static BuffCouponManager& coupons() { return BuffCouponManager::instance(); }

 protected:
  // A new day on the device, so that not even the server's date is known, and a server that gives no time.
  void StopTheClock() {
    game.SkipClock(86400);
    game.network().On(backend::call::kServerTime).Fail(500).Always();
  }
};

// What the player starts, and what must not have happened when the server's clock cannot be read.
struct Action {
  // Also becomes the suffix of the generated test's name, so it must be unique in the table and
  // hold only characters that GoogleTest accepts there.
  const char* name;
  void (*prepare)(NoServerTime&);
  void (*act)(NoServerTime&);
  // Returns true when the action left no trace; it runs after the act, with the clock still
  // failing.
  bool (*unchanged)(NoServerTime&);
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Action;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

const Action kActions[] = {
    {"OpenTheEvents", [](NoServerTime&) {}, [](NoServerTime& t) { t.OpenFromMenu("events"); },
     [](NoServerTime&) { return !EventManager::instance().IsOpen(); }},
    {"ClaimAnAttendance",
     [](NoServerTime& t) {
       // The page has to be open before the clock stops, since the first row shows that it does
       // not open afterwards.
       t.OpenFromMenu("events");
       t.game.Tap("events/tabs/2");
     },
     [](NoServerTime& t) { t.game.Tap("events/pages/attend/rows/0"); },
     [](NoServerTime&) {
       return PostManager::instance().s_localPosts.empty() &&
              !storage::KeyExists(DataManager::instance().familySaveFile, "EventDailyValue");
     }},
    {"OpenTheDailyMissions", [](NoServerTime&) {}, [](NoServerTime& t) { t.OpenFromMenu("dailyMissions"); },
     [](NoServerTime& t) { return !t.game.Visible("dailyMissions"); }},
    {"OpenTheSummons", [](NoServerTime&) {},
     [](NoServerTime& t) { t.game.Tap("hud/top/summonShortcut/open"); },
     [](NoServerTime& t) { return !t.game.Visible("summon"); }},
    {"DrinkAnElixir", [](NoServerTime&) { NoServerTime::Give(드랍율쿠폰, 2); },
     [](NoServerTime& t) { t.UseAll(드랍율쿠폰); },
     [](NoServerTime&) {
       // Two are given and two must remain, so a coupon that was taken before the time was known
       // would show in the count, even if its effect never began.
       return NoServerTime::Held(드랍율쿠폰) == 2 && NoServerTime::coupons().DropSeconds() == 0 &&
              !NoServerTime::coupons().dropCouponOn;
     }},
    {"WatchAnAdForDiamonds",
     [](NoServerTime& t) {
       t.OpenFromMenu("shop");
       t.game.Tap("shop/tabs/free");
     },
     [](NoServerTime& t) { t.game.Tap("shop/pages/free/rows/0/buy"); },
     [](NoServerTime&) { return NoServerTime::Held(다이아) == 0; }},
};

class WithoutTheServersClock : public NoServerTime, public testing::WithParamInterface<Action> {};

TEST_P(WithoutTheServersClock, TheActionSaysSoAndChangesNothing) {
  const Action& action = GetParam();
  // Preparation must come before StopTheClock, as several rows open pages in it that may need the
  // time themselves.
  action.prepare(*this);
  StopTheClock();
  action.act(*this);
  EXPECT_EQ(LastToast(), Localize("Data_4"));
  EXPECT_TRUE(action.unchanged(*this));
  EXPECT_FALSE(LoadingManager::instance().on);
}

INSTANTIATE_TEST_SUITE_P(Actions, WithoutTheServersClock, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<Action>& info) { return info.param.name; });

// A coupon that runs when the game starts waits for the server's clock, and then counts on.
TEST_F(NoServerTime, ARunningCouponWaitsAtTheStartForTheServersClock) {
  Give(경험치쿠폰, 2);
  UseAll(경험치쿠폰);
  ASSERT_TRUE(coupons().expCouponOn);
  game.Restart();
  // The condition holds the failure back until the main scene exists, so time requests made on the
  // way there are still answered.
  game.network()
      .On(backend::call::kServerTime)
      .When([](const backend::Request&) { return engine::FindScene(kMainScene) != nullptr; })
      .Fail(500)
      .Always();
  game.EnterMainScene();
  EXPECT_FALSE(coupons().expCouponOn);

  game.network().Clear();
  // Nothing is tapped here: once the failure is cleared, the passing of 31 seconds alone must
  // bring the coupon back, with time left on it.
  game.Wait(31);
  EXPECT_TRUE(coupons().expCouponOn);
  EXPECT_GT(coupons().ExpSeconds(), 0);
}

}  // namespace
}  // namespace game
