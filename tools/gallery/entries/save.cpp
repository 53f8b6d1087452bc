#include "gallery/gallery.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/log_console.h"
#include "game/save/server_restore.h"
#include "platform/device/services.h"
#include "server/local/local_service.h"

GALLERY(server_notice) {
  game.EnterMainScene();
  game.server().Operate().SetStatus(server::ServerStatus::Maintenance);
  // The status changed after the game had entered, so it takes a save to make the game meet it.
  game::DataManager::instance().CurrentCharacterSave(false);
  stage.Shoot();
}

GALLERY(local_data_broken) {
  game::ServerRestore::instance().ShowLocalDataBroken("2027-01-12 21:40");
  stage.Shoot();
}

GALLERY(log_console) {
  game.EnterMainScene();
  // The function returns a reference, so the flag can be switched on here, before the console is
  // shown.
  game::Debug::isDebugBuild() = true;
  game::LogConsole::instance().Show();
  game::DataManager::instance().CurrentCharacterSave(false);
  game.Tap("logConsole/toggle");
  stage.Shoot();
}

GALLERY(stand_in) {
  engine::Owner caller;
  device::GoogleSignIn::instance().SignIn(caller, [](bool, const std::string&, const std::string&) {});
  stage.Shoot("sign-in");
  game.Tap("standIn/cancel");

  device::Billing& billing = device::Billing::instance();
  billing.LoadCatalog({{"gems", stage.chinese() ? "钻石 1,200" : "다이아 1,200", 11000}}, caller,
                      [](bool) {});
  // Lets the catalog's answer arrive before the purchase asks for its product.
  game.Step();
  billing.Buy("gems", caller, [](const device::Billing::Purchase&) {});
  stage.Shoot("purchase");
  game.Tap("standIn/cancel");

  device::SupportViews::instance().OpenPortal({.address = "https://help.example.com/portals/finder"});
  stage.Shoot("portal");
}
