/*
 * Plays one run from the lobby to its result, then returns to the lobby to shoot it with that run
 * behind it and to start an automatic one. The keys are granted before the lobby first opens, as
 * both runs are entered from there.
 */
#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/combat/fighters/ability.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/inventory_manager.h"
#include "game/world/modes/illusion/illusion_manager.h"

GALLERY(modes_illusion) {
  game.EnterMainScene();
  driver::ReachLevel(45);
  game::InventoryManager::instance().EtcItem_Incerease(game::EtcItems::그림자전장열쇠, 3, true);
  game.Wait(4);
  driver::OpenLobby(game, "illusion");
  game.WaitForReplies();
  stage.Shoot("lobby", 2);

  game.Tap("illusion/popup/enter");
  game.WaitUntil([] { return game::IllusionManager::instance().timeCount >= 15; }, 30, "a fight");
  stage.Shoot("fight");
  // Left at 1 rather than 0, so that the next hit ends the run within the fight itself and leads
  // to the result window.
  game::PlayerController::instance().ability.currentHp = 1;
  game.WaitUntil([&] { return game.Visible("illusionClear/leave"); }, 30, "the result");
  stage.Shoot("clear", 1);
  game.Tap("illusionClear/leave");
  driver::WaitForField(game);

  driver::OpenLobby(game, "illusion");
  game.WaitForReplies();
  stage.Shoot("ranked", 2);
  game.Tap("illusion/popup/auto");
  stage.Shoot("auto_question");
  game.Tap("confirm/ok");
  game.Wait(2);
  stage.Shoot("auto_progress", 0);
  game.Wait(3.5);
  stage.Shoot("auto_result", 1);
}
