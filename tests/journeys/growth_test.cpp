/*
 * Spends goods and a coupon through the windows a player uses, and checks the effect on power,
 * totals and experience. Goods and save values are set up first, and a relaunch makes the game
 * load them. Later relaunches show that the gains, and the time left on a coupon, come back from
 * storage.
 */
#include "support/growth_test.h"

#include "driver/fights.h"
#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/stats/status_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/inventory/inventory_manager.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/world/enemy.h"
#include "platform/engine/random.h"

namespace game {
namespace {

using GrowthJourney = support::GrowthTest;

TEST_F(GrowthJourney, EveryPurchaseTakesItsPriceRaisesThePowerAndOutlastsARestart) {
  // A character of level 10 that has cleared two floors of the Sky Tower.
  ReachLevel(10);
  storage::Save(Data().playrecordSaveFile, "LimitTowerFloor", 3);
  Give(Goods::SkyStone, 2);
  // Tops the gold up to exactly 150, whatever reaching level 10 has already paid.
  Give(Goods::Gold, 150 - Held(Goods::Gold));
  Give(Goods::Diamond, 600 + CostumeDB::instance().costumes_info[0].cost);
  Relaunch();

  // Compares the power around each single purchase, so one that adds nothing fails under its own
  // window's name.
  const auto buy = [this](const std::string& window, std::initializer_list<const char*> taps) {
    const std::int64_t before = Power();
    OpenFromMenu(window);
    for (const char* path : taps) game.Tap(path);
    game.Tap(window + "/close");
    EXPECT_GT(Power(), before) << window;
  };
  buy("stats", {"stats/stats/0/plus", "stats/apply"});
  buy("talents", {"talents/detail/levelUp"});
  buy("stagedGrowth", {"stagedGrowth/lines/0/levelUp"});
  // Scripts a draw of 0 over the artifact list, so the summoned artifact is the one whose card 0
  // is levelled up next.
  game.app().random().Script(0, static_cast<int>(ArtifactManager::instance().artifacts.size()), {0});
  buy("artifacts",
      {"artifacts/summonOne", "confirm/ok", "reveal/close", "reveal/close", "artifacts/cards/0/levelUp"});
  buy("costumes", {"costumes/diaBuy", "confirm/ok"});

  const auto holdings = [] {
    return std::vector<std::int64_t>{StatusManager::instance().statPoint, Held(Goods::SkyStone),
                                     Held(Goods::Gold), Held(Goods::Diamond)};
  };
  // The gold goes from 150 to 50, and one of the two sky stones is left. The costume's price was
  // added to the diamonds in advance, so the 100 left do not depend on the table.
  EXPECT_THAT(holdings(), testing::ElementsAre(8, 1, 50, 100));
  const auto earned = std::tuple(holdings(), Totals(), Power());
  Relaunch();
  game.Wait(1.5);
  EXPECT_EQ(std::tuple(holdings(), Totals(), Power()), earned);
}

TEST_F(GrowthJourney, AnExperienceCouponDoublesKillsUntilItsTimeOnTheServerIsUp) {
  // What the next kill pays, as a multiple of the enemy's own experience.
  const auto payOfAKill = [this] {
    driver::GoToField(game, 1);
    EnemyController& enemy = *Spawner::instance().UseList.at(0);
    const std::int64_t before = Levels().exp;
    // With one health point left, a single direct hit kills, so the experience gained belongs to
    // this enemy alone.
    enemy.currentHp = 1;
    enemy.TakeDamage(PlayerController::instance().ability, nullptr, 0, 0);
    return static_cast<double>(Levels().exp - before) / static_cast<double>(enemy.info->getExp);
  };
  // Lets the time pass while the app is paused; the step after resuming lets the game take it in.
  const auto spendAway = [this](double minutes) {
    game.app().Pause();
    game.SkipClock(minutes * 60);
    game.app().Resume();
    game.Step();
  };
  EXPECT_EQ(payOfAKill(), 1);

  InventoryManager::instance().EtcItem_Incerease(EtcItems::경험치쿠폰, 1, true);
  game.Tap("hud/top/bag/open");
  game.Tap("bag/list/tabs/3");
  game.Tap("bag/list/consumables/0");
  game.Tap("miscDetails/card/buttons/use");
  game.Tap("bag/close");
  EXPECT_EQ(InventoryManager::instance().GetEtcItemCount(EtcItems::경험치쿠폰), 0);
  EXPECT_EQ(payOfAKill(), 2);
  spendAway(10.5);
  // Of 30 minutes 10.5 are gone, and the remaining 19.5 show as 19. Five more leave 14.5 after the
  // relaunch, shown as 14.
  EXPECT_EQ(game.Text("hud/coupons/exp/t_Second"), "19분");
  game.SkipClock(5 * 60);
  Relaunch();
  EXPECT_EQ(game.Text("hud/coupons/exp/t_Second"), "14분");
  EXPECT_EQ(payOfAKill(), 2);

  spendAway(14);
  // 10.5, 5 and 14 minutes make 29.5, so at most 30 seconds remain and a limit of 31 is enough.
  game.WaitUntil([this] { return !game.Visible("hud/coupons/exp"); }, 31);
  EXPECT_EQ(payOfAKill(), 1);
}

}  // namespace
}  // namespace game
