#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/progression/shop/iap_manager.h"
#include "platform/device/stand_ins.h"

GALLERY(passes) {
  game.EnterMainScene();
  driver::ReachLevel(35);
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/passes");
  stage.Shoot("free");
  game.Tap("shop/pages/passes/book/pages/grow1/free/0");
  // The first claim asks whether the game is enjoyed.
  game.Back();
  game.Tap("shop/pages/passes/book/pages/grow1/product/buy");
  stage.Shoot("store");
  game.Tap("standIn/complete");
  game.Tap("shop/pages/passes/book/pages/grow1/paid/0");
  stage.Shoot("bought", 3.2);
  game.Tap("shop/pages/passes/book/tabs/scenario");
  stage.Shoot("scenario");

  game.Tap("shop/tabs/free");
  game.Tap("shop/pages/free/rows/1/buy");
  game.Tap("standIn/complete");
  stage.Shoot("ads", 3.2);

  game.Tap("shop/tabs/packages");
  game.Tap("shop/pages/packages/tabs/character");
  game.Tap("shop/pages/packages/character/2/contents");
  stage.Shoot("contents", 3);
  game.Tap("contents/close");
  // Lets the contents window go before the tabs are tapped again.
  game.Wait(0.5);

  game.Tap("shop/tabs/convenience");
  game.Tap("shop/pages/convenience/rows/3/buy");
  stage.Shoot("confirm");
}

// The store has not answered: paid rows say that they are not on sale yet.
GALLERY(passes_closed) {
  // Has to be set before the game starts, ahead of the shop's asking for its catalog.
  device::StandIns::instance().available.catalog = false;
  game.EnterMainScene();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/shop");
  game.Tap("shop/tabs/packages");
  stage.Shoot("packages");
  game.Tap("shop/tabs/passes");
  stage.Shoot("pass");
}
