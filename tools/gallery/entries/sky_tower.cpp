#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/inventory/inventory_manager.h"

GALLERY(modes_sky_tower) {
  game.EnterMainScene();
  driver::ReachLevel(20);
  game::InventoryManager::instance().EtcItem_Incerease(game::EtcItems::비상의탑초대장, 3, true);
  game.Wait(4);
  driver::EnterMode(game, "skyTower", "skyTower/detail/enter");
  stage.Shoot("fight", 2);
  driver::KillUntil(game, [&] { return game.Visible("skyTowerClear"); });
  stage.Shoot("clear");
  game.Tap("skyTowerClear/leave");
  driver::WaitForField(game);
  driver::OpenLobby(game, "skyTower");
  stage.Shoot("lobby", 2);
}
