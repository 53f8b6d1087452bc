/*
 * Works the settings window by its widget paths. The free functions take the game as an argument,
 * so tests outside `SettingsTest` can use them too, while the fixture adds short forms for its own
 * `game`. Pages and tabs can be reached only after the window has been opened.
 */
#pragma once

#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/localization/localize.h"
#include "game/shell/settings/setting_manager.h"
#include "platform/storage/storage.h"
#include "support/game_test.h"

namespace support {

// Opens the settings through the main menu, on that tab.
inline void OpenSettings(driver::Game& game, const std::string& tab) {
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/settings");
  game.Tap("settings/tabs/" + tab);
}

// Switches the automatic level-up and decomposition on at their first level, and leaves the settings.
inline void SwitchAutomaticGrowthOn(driver::Game& game) {
  // Both switches sit on the same tab, so one opening serves for the two.
  OpenSettings(game, "autoCombat");
  game.Tap("settings/pages/autoCombat/autoLevelUp/level1");
  game.Tap("settings/pages/autoCombat/autoDecom/level1");
  game.Tap("settings/close");
  game.Wait(0.3);
}

// Starts from the main scene, because `Open` goes through its menu.
class SettingsTest : public MainSceneTest {
 protected:
  static game::SettingManager& settings() { return game::SettingManager::instance(); }
  static game::GameSystem& hub() { return game::GameSystem::instance(); }
  static bool Busy() { return game::LoadingManager::instance().on; }

  void Open(const std::string& tab) { OpenSettings(game, tab); }
  void Close() {
    game.Tap("settings/close");
    game.Wait(0.3);
  }
  // The path begins with the page's name, as in "autoCombat/autoDecom/level1".
  void TapOnPage(const std::string& path) { game.Tap("settings/pages/" + path); }
  // The coupon's input must already be on screen, as nothing here opens it.
  void Redeem(const std::string& code) {
    game.Type("coupon/code", code);
    game.Tap("coupon/apply");
    game.WaitForReplies();
  }
};

}  // namespace support
