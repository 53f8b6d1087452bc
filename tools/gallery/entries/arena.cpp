/*
 * Photographs the arena from its lobby through a duel to the rewards and the state with no matches
 * left. The server's population is seeded before the lobby opens, and the duel itself is left to
 * `ShootDuel`, which gets the widget paths of this mode.
 */
#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/entries/duel_shots.h"
#include "gallery/gallery.h"
#include "game/save/data_manager.h"
#include "game/social/arena/pvp_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "server/local/local_service.h"
#include "server/operator.h"

GALLERY(social_arena) {
  game.EnterMainScene();
  game.server().Operate().SeedPopulation();
  driver::ReachLevel(60);
  game.Wait(4);
  driver::OpenLobby(game, "arena");
  game.WaitForReplies();
  stage.Shoot("lobby", 2);

  gallery::ShootDuel(stage, game,
                     {.fighter = "arena/popup/fighter",
                      .fighters = "arenaFighters",
                      .autoMatch = "arena/popup/auto",
                      .match = "arena/popup/matching",
                      .result = "arenaResult",
                      .next = "arenaAuto"});
  game.Tap("arenaAuto/cancel");
  game.Tap("arena/popup/rewards");
  stage.Shoot("rewards", 1);

  // The day's matches used up.
  game.Back();
  // Written straight into the manager instead of playing the matches, so `Refresh` is called by
  // hand before the picture.
  game::PVPManager::instance().matchingCount = game::PVPManager::kMatchesPerDay;
  game::PVPManager::instance().Refresh();
  stage.Shoot("locked", 1);
}
