/*
 * Plays one stage of the weekly dungeon from the lobby to the clear window, then shoots the lobby
 * again with the week finished. Level and invitations are given first, since the entry goes in by
 * the normal button.
 */
#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/inventory_manager.h"
#include "game/tables/world/floor_dbs.h"
#include "game/world/modes/weekly_dungeon/sub_dungeon_manager.h"

GALLERY(modes_weekly) {
  game.EnterMainScene();
  driver::ReachLevel(40);
  game::InventoryManager::instance().EtcItem_Incerease(game::EtcItems::던전초대장, 3, true);
  game.Wait(4);
  driver::OpenLobby(game, "weeklyDungeon");
  stage.Shoot("lobby", 2);
  game.Tap("weeklyDungeon/detail/enter");
  game.WaitUntil([&] { return !game::PlayerController::instance().allStop; }, 10);
  stage.Shoot("fight", 2);
  driver::KillUntil(game, [&] { return game.Visible("weeklyDungeonClear"); });
  stage.Shoot("clear");
  game.Tap("weeklyDungeonClear/leave");
  driver::WaitForField(game);
  // Every stage of the week cleared.
  game::SubDungeonManager::instance().currentStage = std::ssize(game::DungeonDB::instance().dungeons);
  driver::OpenLobby(game, "weeklyDungeon");
  stage.Shoot("cleared", 2);
}
