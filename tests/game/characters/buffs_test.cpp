/*
 * Checks timed coupons and level-bound blessings through the icons, windows and texts they change.
 * Coupon tests spend seconds by waiting or by moving the server's clock between launches, while
 * blessing tests move the level and decide when the store lists its prices. Levels, coupons and
 * blessings live in shared managers, so each step builds on what the previous one left.
 */
#include "game/characters/buffs/buff_coupon_manager.h"
#include "game/characters/buffs/cube_origin_bless_manager.h"
#include "game/progression/shop/iap_manager.h"
#include "platform/device/stand_ins.h"
#include "server/local/local_service.h"
#include "support/growth_test.h"

namespace game {
namespace {

class Buffs : public support::GrowthTest {
 protected:
  // The store keeps its catalogue to itself until the test lets it answer.
  void SetUp() override {
    // Shut before the base SetUp runs, so that a launch there already finds no catalogue.
    device::StandIns::instance().available.catalog = false;
    GrowthTest::SetUp();
  }
  static BuffCouponManager& Coupons() { return BuffCouponManager::instance(); }
  static CubeOriginBlessManager& Blessings() { return CubeOriginBlessManager::instance(); }
  // Experience is set to the start of the level so that the two agree, and the refresh lets the
  // rest of the game notice the direct writes.
  static void JumpTo(int level) {
    Levels().level = level;
    Levels().exp = StartOf(level);
    Levels().AllRefresh();
  }
  // Prices reach the shop through the callback, and the extra step gives the answer time to arrive
  // before a test looks at the screen.
  void StoreAnswers() {
    device::StandIns::instance().available.catalog = true;
    device::Billing::instance().LoadCatalog(
        {{"cubeoriginbless", "", 11'000}, {"cubeoriginbless_2", "", 22'000}}, &IAPManager::instance(),
        [](bool) { IAPManager::instance().PriceRefresh(); });
    game.Step();
  }
  const std::string& ExpLeft() { return game.Text("hud/coupons/exp/t_Second"); }
};

TEST_F(Buffs, UsesStackAndEachCouponEndsByItself) {
  Coupons().ExpCouponUse(1800);
  Coupons().ExpCouponUse(1800);
  ExpectToast("BuffCoupon_0");
  // Two uses of 1,800 seconds make 3,600, shown as one hour. The text keeps just the largest unit,
  // rounded down, so 1.1 seconds later it reads 59 minutes.
  EXPECT_EQ(ExpLeft(), "1시간");
  Coupons().DropCouponUse(2);
  game.Wait(1.1);
  EXPECT_EQ(ExpLeft(), "59분");
  EXPECT_EQ(game.Text("hud/coupons/drop/t_Second"), "1초");
  game.Wait(1);
  EXPECT_FALSE(Coupons().dropCouponOn || game.Visible("hud/coupons/drop"));
  EXPECT_EQ(storage::Load(Data().characterSubSaveFile, "DropCouponSeconds", -1), 0);

  Coupons().ExpCouponUse(2 * 86400);
  EXPECT_EQ(ExpLeft(), "2일");
  // Added to the time still left, this would overflow an int; the total stops at the maximum
  // instead.
  Coupons().ExpCouponUse(std::numeric_limits<int>::max());
  EXPECT_EQ(Coupons().ExpSeconds(), std::numeric_limits<int>::max());
}

TEST_F(Buffs, OnlyTheServersClockEndsACoupon) {
  Coupons().ExpCouponUse(1800);
  const std::int64_t usedAt = game.utcMilliseconds();
  game.SkipClock(86400);
  // 570 of the 1,800 seconds have passed for the server, leaving 1,230, or 20 full minutes. The
  // day skipped above must not count.
  game.server().SetTime(usedAt + 570'000);
  Relaunch();
  EXPECT_EQ(ExpLeft(), "20분");

  // Measured from the moment of use again, this is one second past the coupon's 1,800.
  game.server().SetTime(usedAt + 1'801'000);
  Relaunch();
  EXPECT_FALSE(Coupons().expCouponOn);
  EXPECT_EQ(storage::Load(Data().characterSubSaveFile, "ExpCouponSeconds", -1), 0);
}

TEST_F(Buffs, TheStatWindowMarksWhatCouponAndBlessingsMakeOfAKill) {
  // Factors multiply: the coupon doubles, the first blessing gives 1.5 up to level 199 and the
  // second gives 2 from 200 to 299. So level 150 shows 2 x 1.5 = 3 and level 200 shows 2 x 2 = 4.
  // An owned blessing outside its band adds no mark.
  const struct {
    bool coupon, first, second;
    int level;
    const char* mark;
  } cases[] = {{true, true, true, 150, "(x3)</color>"},
               {true, true, true, 200, "(x4)</color>"},
               {true, false, false, 1, "(x2)</color>"},
               {false, true, true, 199, "(x1.5)</color>"},
               {false, false, true, 299, "(x2)</color>"},
               {false, true, false, 250, "%"},
               {false, true, true, 300, "%"}};
  OpenFromMenu("stats");
  for (const auto& each : cases) {
    Coupons().expCouponOn = each.coupon;
    Blessings().cubeOriginBless = each.first;
    Blessings().cubeOriginBless2 = each.second;
    Levels().level = each.level;
    game.Tap("stats/cancel");
    EXPECT_THAT(game.Text("stats/abilitys/13/t_AbilityValue"), testing::EndsWith(each.mark)) << each.level;
  }
}

TEST_F(Buffs, EachBlessingOffersItselfOnceWithinItsBand) {
  const auto icons = [this] {
    return std::pair(game.Visible("hud/blessings/offer"), game.Visible("hud/blessings/buff"));
  };
  JumpTo(100);
  EXPECT_EQ(icons(), std::pair(false, false)) << "the store lists nothing yet";
  EXPECT_FALSE(game.Visible("blessing"));
  // Leaving the band before the store answers shows that prices alone open nothing at level 99.
  JumpTo(99);
  StoreAnswers();
  EXPECT_EQ(icons(), std::pair(false, false));
  JumpTo(100);
  EXPECT_THAT(game.Text("blessing/buy/label"), testing::EndsWith("11,000 KRW"));
  game.Tap("blessing/close");
  // Still inside the band, yet neither the new level nor the relaunch opens the window a second
  // time.
  ReachLevel(101);
  Relaunch();
  StoreAnswers();
  EXPECT_FALSE(game.Visible("blessing"));

  game.Tap("hud/blessings/offer");
  Blessings().Grant(CubeOriginBlessManager::kFirstProduct);
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("blessing"));
  Relaunch();
  EXPECT_EQ(icons(), std::pair(false, true));

  // Here the level comes first and the prices second, so it is the store's answer that brings up
  // the offer. The first blessing is owned but shows no buff icon at 200.
  JumpTo(200);
  StoreAnswers();
  EXPECT_TRUE(game.Visible("blessing2"));
  EXPECT_EQ(icons(), std::pair(true, false));
  game.Tap("blessing2/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("blessing2"));
  Blessings().Grant(CubeOriginBlessManager::kSecondProduct);
  JumpTo(300);
  EXPECT_EQ(icons(), std::pair(false, false));
}

}  // namespace
}  // namespace game
