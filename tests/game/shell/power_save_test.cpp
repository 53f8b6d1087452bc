/*
 * Checks when the power save screen comes on, what ends it, and whether cameras, canvases, windows
 * and controls are back afterwards. A test either lets idle game time pass or calls SaveModeOn
 * directly, then drags the handle with Slide and waits a second before it looks at the result. The
 * waits are chosen just below and just above the delay, so their sums matter more than the single
 * values.
 */
#include "driver/story.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/social/arena/pvp_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/npcs/npc_manager.h"
#include "platform/engine/camera.h"
#include "platform/ui/screen.h"
#include "support/settings_test.h"

namespace game {
namespace {

class PowerSave : public support::SettingsTest {
 protected:
  // The delay is stored before the base SetUp, so that it is already in place when the base
  // fixture does its work.
  void SetUp() override {
    storage::Save(storage::kPreferences, "SaveModeTime", 0);
    SettingsTest::SetUp();
  }

  static SaveModeManager& saver() { return SaveModeManager::instance(); }
  // Scales units so that 200 is a full deflection: Slide(150) steers to 0.75, Slide(181) to 0.905.
  void Slide(float units) { game.Steer("powerSave/veil/level1/handle", {units / 200, 0}); }
  // The step after the posted touch gives the game a frame in which to notice it.
  void Touch() {
    ui::TheScreen().PostTouch({900, 500});
    game.Step();
  }
  // The paths of everything on the screen, in drawing order.
  static std::vector<std::string> Pages() {
    std::vector<std::string> pages;
    // Hidden pages are left out and the order is kept, so comparing two results catches a page
    // that was lost, left showing or put back at another depth.
    for (const ui::Widget* host :
         std::initializer_list<ui::Widget*>{&hub().mainCanvas, &hub().mainUI, &hub().controllerUICanvas}) {
      for (const ui::Widget* page : host->children()) {
        if (page->visible()) pages.push_back(page->Path());
      }
    }
    return pages;
  }
};

// The touch discards the first 50 seconds. Then 30 count, the 100 during matching do not, and 28
// more make 58, which is too few; 3 more make 61, which is enough. Matching thus pauses the count
// without clearing it, or the last 31 seconds would not do.
TEST_F(PowerSave, OnlyIdleSecondsCount) {
  game.Wait(50);
  Touch();
  game.Wait(30);
  PVPManager::instance().autoMatching = true;
  game.Wait(100);
  PVPManager::instance().autoMatching = false;
  game.Wait(28);
  EXPECT_FALSE(saver().on);
  game.Wait(3);
  EXPECT_TRUE(saver().on);
}

// After level6 even 70 seconds do not bring the mode on, though 61 do with the delay stored in
// SetUp. After level1 it comes between 175 and 181 seconds, and the earlier 70 are not carried
// over.
TEST_F(PowerSave, TheDelayFollowsTheSettings) {
  Open("game");
  TapOnPage("game/saveMode/level6");
  Close();
  game.Wait(70);
  EXPECT_FALSE(saver().on);
  Open("game");
  TapOnPage("game/saveMode/level1");
  Close();
  game.Wait(175);
  EXPECT_FALSE(saver().on);
  game.Wait(6);
  EXPECT_TRUE(saver().on);
}

TEST_F(PowerSave, OnlyAFullSlideLeavesItAndEverythingReturnsToItsPlace) {
  game.Wait(5);  // for the map's banner to go
  const std::vector<std::string> before = Pages();
  saver().SaveModeOn();
  game.Wait(1);
  EXPECT_TRUE(game.Visible("powerSave/parts/hud") && !game.Visible("powerSave/parts/hud/top"));
  EXPECT_TRUE(device::display().drowsy);
  // A slide to 0.75 that goes back to 0 must not leave the mode, or the button tapped next would
  // be gone.
  Slide(150);
  Slide(0);
  game.Tap("powerSave/veil/level1/deeper");
  game.Wait(1);
  EXPECT_TRUE(saver().level2_on);
  EXPECT_EQ(hub().mainUI.parent(), &hub().mainCanvas);
  // From the second level a touch leads back to the first one only; leaving altogether still takes
  // the slide.
  Touch();
  EXPECT_TRUE(saver().on && !saver().level2_on);

  Slide(181);
  game.Wait(1);
  EXPECT_FALSE(saver().on || hub().saveModeCanvas.enabled || device::display().drowsy);
  EXPECT_EQ(Pages(), before);
  EXPECT_TRUE(game.Reachable("hud/top/menu/open"));
}

TEST_F(PowerSave, LeavingDuringTheFadeRestoresTheCamerasAndAModeKeepsTheQuestsHidden) {
  saver().SaveModeOn();
  DungeonManager::instance().currentDungeonType = DungeonType::파밍필드;
  // There is no wait after SaveModeOn, so the slide lands while the fade is still under way.
  Slide(200);
  game.Wait(1);
  EXPECT_TRUE(hub().mainCamera.enabled() && hub().mainCanvas.enabled && !hub().uiCamera.enabled());
  EXPECT_FALSE(saver().quest->active());
}

TEST_F(PowerSave, TheBackKeyClosesNoWindowBehindIt) {
  Open("game");
  // Long enough for the mode to come on over the open settings, so that the first Back meets the
  // power save screen and not the window.
  game.Wait(62);
  game.Back();
  Slide(200);
  game.Wait(1);
  EXPECT_TRUE(game.Reachable("settings/close"));
  game.Back();
  EXPECT_TRUE(hub().mainCamera.enabled() && hub().mainCanvas.enabled);
}

TEST_F(PowerSave, ADialogueThatEndsBehindItGivesTheControlsBack) {
  driver::StandBeside(game, 0);
  game.Tap("actions/attack");
  game.Wait(62);
  ASSERT_TRUE(saver().on);
  // The dialogue is closed while the mode still covers it, so the controls have to come back
  // through the slide and not through the closing itself.
  NpcManager::instance().CloseNpcDetails();
  Slide(200);
  game.Wait(1);
  EXPECT_TRUE(game.Reachable("actions/attack") && game.Reachable("steering/Move"));
}

}  // namespace
}  // namespace game
