/*
 * Shoots the rankings, two views of a player's profile and the hall of fame. The population is
 * seeded before a window opens, and the entry waits for the server's replies after the taps that
 * ask for data, so that the pictures show filled lists.
 */
#include "gallery/gallery.h"
#include "game/social/ranking/ranking_manager.h"
#include "server/local/local_service.h"
#include "server/operator.h"

using namespace game;

// The made-up players fill the boards and the hall of fame, as on a new game's own service.
GALLERY(social) {
  game.EnterMainScene();
  game.server().Operate().SeedPopulation();

  game.Tap("hud/top/menu/open");
  stage.Shoot("menu");
  game.Tap("mainMenu/entries/ranking");
  game.WaitForReplies();
  stage.Shoot("ranking");
  game.Tap("ranking/tabs/characterPower");
  game.WaitForReplies();
  stage.Shoot("ranking-power");
  game.Tap("ranking/rows/0");
  game.WaitForReplies();
  stage.Shoot("profile");
  game.Tap("profile/slots/1");
  stage.Shoot("profile-second");
  // Two steps back lead out of the profile and the ranking, so that the menu can be opened again
  // from the main screen.
  game.Back();
  game.Back();
  game.Wait(0.5);

  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/hallOfFame");
  game.WaitForReplies();
  stage.Shoot("hall-of-fame");
  game.Tap("hallOfFame/next");
  game.WaitForReplies();
  stage.Shoot("hall-of-fame-next");
  game.Tap("hallOfFame/figures/characters/0");
  game.WaitForReplies();
  stage.Shoot("hall-profile");
}
