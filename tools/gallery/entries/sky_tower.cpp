#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/inventory/inventory_manager.h"
#include "game/tables/world/floor_dbs.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"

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

  // At the top, with nothing left to climb.
  game.Back();
  game::LimitTowerManager::instance().currentFloor =
      static_cast<int>(game::LimitTowerDB::instance().limitTowers.size());
  driver::OpenLobby(game, "skyTower");
  stage.Shoot("top", 2);
}
