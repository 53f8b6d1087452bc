/*
 * Shoots the settings pop-up tab by tab, the operator panel behind its account tab, and the
 * power-saving screen. The first two entries begin with OpenSettings, which enters the main scene
 * and taps through the menu to one tab. Each tap starts from the screen the step before it left,
 * so taps and shots have to stay in this order.
 */
#include <cstdlib>

#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "platform/backend/client.h"

namespace {

// `tab` becomes the last part of a widget path, so "account" taps settings/tabs/account. The
// server name is written before the scene is entered, so that it is in place when the screens
// open.
void OpenSettings(driver::Game& game, const std::string& tab) {
  game::DataManager::instance().groupData.serverName = "Hearth 1";
  game.EnterMainScene();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/settings");
  game.Tap("settings/tabs/" + tab);
}

}  // namespace

GALLERY(settings) {
  OpenSettings(game, "game");
  game.Slide("settings/pages/game/bgmSlider", 0.6f);
  stage.Shoot("game");
  game.Tap("settings/tabs/graphics");
  game.Tap("settings/pages/graphics/postProcess/level1");
  stage.Shoot("graphics");
  game.Tap("settings/tabs/autoCombat");
  stage.Shoot("auto-combat");
  game.Tap("settings/tabs/alerts");
  game.Tap("settings/pages/alerts/language/open");
  stage.Shoot("alerts");

  game.Tap("settings/tabs/account");
  // The links are shown by hand, so the picture has them whatever the page decided about them.
  for (const char* link : {"portal", "community", "terms", "privacy"}) {
    game.Get(std::string("settings/pages/account/") + link).Show();
  }
  stage.Shoot("account");
  game.Tap("settings/pages/account/coupon");
  stage.Shoot("coupon");
  game.Back();
  game.Back();
  stage.Shoot("vignette");
}

GALLERY(operator_panel) {
  // The last argument replaces a value already in the environment, so the text typed into the
  // password field below matches it.
  setenv("HEARTHLINE_OPERATOR_PASSWORD", "gallery", 1);
  OpenSettings(game, "account");
  const backend::Client& client = backend::Client::instance();
  // Name and id both come from the client, so the entry works for whichever account the fresh game
  // has.
  game::DataManager::instance().gmIndates[client.nickname()] = client.accountId();
  for (int tap = 0; tap < 10; ++tap) game.Tap("settings/pages/account/emblem");
  game.Type("operatorPassword/password", "gallery");
  stage.Shoot("password");
  game.Tap("operatorPassword/ok");
  game.Type("operator/code", "12");
  stage.Shoot();
}

GALLERY(power_save) {
  // A fixed reading of 62% and discharging keeps the battery of the machine out of the pictures.
  device::Current().host.battery = [] {
    return device::Battery{0.62f, device::Battery::Status::Discharging};
  };
  game.EnterMainScene();
  // A character with side quests in hand, whose quests go on by themselves: their list stays in sight.
  driver::ReachLevel(20);
  driver::JumpToQuest(game, 21, game::QuestStatus::퀘스트진행중, 3);
  game.Tap("hud/quests/auto");
  // The screen comes up only after minutes without a touch, long after the map's name has gone.
  game.WaitUntil([&game] { return !game.Visible("hud/mapBanner"); }, 10, "the map's name to go");
  stage.Shoot("before");
  game::SaveModeManager& saver = game::SaveModeManager::instance();
  // Turned on directly, which spares the entry the minutes of idling.
  saver.SaveModeOn();
  stage.Shoot("first-level", 1.2);
  game.Tap("powerSave/veil/level1/deeper");
  stage.Shoot("second-level");
  saver.SaveModeOff();
  stage.Shoot("left", 1);
}
