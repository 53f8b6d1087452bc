#include "game/shell/hub/whole_screen.h"

#include <functional>
#include <tuple>

#include "game/characters/level/level_system.h"
#include "game/characters/talents/sky_force_manager.h"
#include "game/combat/skills/skill_manager.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/progression/shop/exchange_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/shell/settings/setting_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/world/modes/boss_raid/boss_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using WholeScreens = support::MainSceneTest;

// Found by the monkey: the potion button, under the shop, opened the bag over it, and the bag's close then
// showed the field under the shop for good.
TEST_F(WholeScreens, AWindowInPlaceOfTheMainScreenLeavesNoControlOfTheFieldInReach) {
  const std::pair<const char*, std::function<void()>> windows[] = {
      {"shop", [] { ShopManager::instance().Open(); }},
      {"exchange", [] { ExchangeManager::instance().Open(); }},
      {"settings", [] { SettingManager::instance().Open(); }},
      {"collection", [] { CollectManager::instance().Open(); }},
      {"sky force", [] { SkyForceManager::instance().Open(); }},
  };
  const char* const controls[] = {"healthPotion/drink", "manaPotion/drink", "steering/Move", "actions/attack",
                                  "hud/top/menu/open"};
  LevelSystem::instance().level = 300;
  for (const auto& [name, open] : windows) {
    open();
    game.Wait(1);
    ASSERT_GT(BackStack::Count(), 0) << name;
    for (const char* control : controls) EXPECT_FALSE(game.Reachable(control)) << name << ": " << control;
    while (BackStack::Count() > 0) game.Back();
    game.Wait(1);
    for (const char* control : controls) EXPECT_TRUE(game.Reachable(control)) << name << ": " << control;
  }
}

// Also found by the monkey: a window that sends to the shop lends it its camera, and may close under it; the
// shop opened again from the menu then kept the main screen away for good.
TEST_F(WholeScreens, TheShopGivesTheMainScreenBackWhenTheWindowThatOpenedItHasClosedUnderIt) {
  const std::tuple<const char*, std::function<void()>, std::function<void()>> openers[] = {
      {"bossRaid/sweepScrolls", [] { BossManager::instance().Open(); },
       [] { BossManager::instance().Close(); }},
      {"skills/diamonds", [] { SkillManager::instance().Open(); }, [] { SkillManager::instance().Close(); }},
  };
  LevelSystem::instance().level = 300;
  for (const auto& [link, open, close] : openers) {
    open();
    game.Wait(1);
    game.Tap(link);
    ASSERT_TRUE(ShopManager::instance().IsOpen()) << link;
    close();
    // The field came back under the shop with the lobby's close, and so did the menu.
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/shop");
    while (BackStack::Count() > 0) game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.Reachable("hud/top/menu/open")) << link;
    EXPECT_TRUE(game.Reachable("actions/attack")) << link;
  }
}

// Found on a bad line: a lobby that closed by itself behind the power-save screen, and waking put back the
// screens as they were when it came on.
TEST_F(WholeScreens, WakingKeepsTheFieldThatAWindowClosingBehindThePowerSaveScreenShowed) {
  SaveModeManager& powerSave = SaveModeManager::instance();
  LevelSystem::instance().level = 300;
  for (const bool closesBehind : {true, false}) {
    BossManager::instance().Open();
    game.Wait(1);
    powerSave.SaveModeOn();
    game.Wait(1);
    if (closesBehind) BossManager::instance().Close();
    game.Wait(1);
    powerSave.SaveModeOff();
    game.Wait(1);
    EXPECT_EQ(game.Reachable("hud/top/menu/open"), closesBehind);
    EXPECT_EQ(BossManager::instance().IsOpen(), !closesBehind);
    while (BackStack::Count() > 0) game.Back();
  }
}

}  // namespace
}  // namespace game
