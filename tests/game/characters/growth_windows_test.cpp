/*
 * Opens each growth window from the menu and leaves it once by its close button and once by the
 * back key. Where a window has a paid reset, that popup is opened and cancelled in between. After
 * both exits the same helper checks that the window, the cameras and the back stack are as they
 * were on the field.
 */
#include "game/shell/hub/game_system.h"
#include "game/shell/widgets/back_stack.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"
#include "platform/engine/camera.h"
#include "support/growth_test.h"

namespace game {
namespace {

class GrowthWindows : public support::GrowthTest {
 protected:
  void ExpectTheFieldBack(const std::string& window) {
    // The checks come after a short wait, because a window may still be visible right after the
    // tap.
    game.Wait(0.3);
    const GameSystem& hub = GameSystem::instance();
    EXPECT_FALSE(game.Visible(window)) << window;
    EXPECT_TRUE(hub.mainCamera.enabled()) << window;
    EXPECT_FALSE(hub.uiCamera.enabled()) << window;
    EXPECT_EQ(BackStack::Count(), 0) << window;
  }
};

// Each window and its paid reset close by their buttons as by the back key, and give the field back.
TEST_F(GrowthWindows, EveryCloseAndCancelGivesTheFieldBack) {
  // A null reset or spend skips that step for the window.
  const struct {
    const char *entry, *window, *reset;
    // So that the reset has something to return.
    const char* spend;
  } windows[] = {{"stats", "stats", "statsReset", nullptr},
                 {"talents", "talents", "talentsReset", "talents/detail/levelUp"},
                 {"stagedGrowth", "stagedGrowth", nullptr, nullptr},
                 {"artifacts", "artifacts", nullptr, nullptr}};
  ReachLevel(30);
  LimitTowerManager::instance().currentFloor = 2;
  Give(Goods::SkyStone, 1);
  for (const auto& each : windows) {
    const std::string window = each.window;
    OpenFromMenu(each.entry);
    ASSERT_TRUE(game.Visible(window)) << window;
    if (each.spend) game.Tap(each.spend);
    if (each.reset) {
      game.Tap(window + "/reset");
      ASSERT_TRUE(game.Visible(each.reset)) << window;
      game.Tap(std::string(each.reset) + "/cancel");
      game.Wait(0.3);
      EXPECT_FALSE(game.Visible(each.reset)) << window;
      // Cancelling removes only the popup's entry; the one left belongs to the window underneath.
      EXPECT_EQ(BackStack::Count(), 1) << window;
    }
    game.Tap(window + "/close");
    ExpectTheFieldBack(window);

    OpenFromMenu(each.entry);
    game.Back();
    ExpectTheFieldBack(window);
  }
}

}  // namespace
}  // namespace game
