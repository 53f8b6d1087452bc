/*
 * Shoots the sky tower from the first fight to its clear window, then its lobby after one climb
 * and again at the top. The fight is really played through the driver, while the top is reached by
 * writing the floors into the manager.
 */
#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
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
  // The lobby is opened from the field, so the way back out of the tower must be over first.
  driver::WaitForField(game);
  driver::OpenLobby(game, "skyTower");
  stage.Shoot("lobby", 2);

  // At the top, with nothing left to climb.
  game.Back();
  // As a climb would: the best floor goes to the board too.
  game::LimitTowerManager& tower = game::LimitTowerManager::instance();
  // The size of the floor table serves as the top floor, so the picture stays right when floors
  // are added.
  tower.currentFloor = tower.maxFloor = static_cast<int>(game::LimitTowerDB::instance().limitTowers.size());
  game::DataManager::instance().DungeonRankingUpdate(static_cast<int>(game::DungeonRankingType::천공의탑),
                                                     false);
  game.WaitForReplies();
  driver::OpenLobby(game, "skyTower");
  stage.Shoot("top", 2);
}
