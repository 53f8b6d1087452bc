/*
 * Buys two costumes with diamonds given beforehand and shoots the second one worn, then shoots
 * three more rows of the list in the states their shots are named for, the last after a purchase.
 */
#include "gallery/gallery.h"
#include "game/inventory/goods_manager.h"

GALLERY(wardrobe) {
  game.EnterMainScene();
  game::GoodsManager::instance().Goods_Increase(game::Goods::Diamond, 52'000, true);
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/costumes");
  for (const char* row : {"costumes/list/2", "costumes/list/6"}) {
    game.Tap(row);
    game.Tap("costumes/diaBuy");
    game.Tap("confirm/ok");
  }
  game.Tap("costumes/equip");
  stage.Shoot("worn", 3.2);
  game.Tap("costumes/list/13");
  stage.Shoot("for-sale");
  game.Tap("costumes/list/18");
  stage.Shoot("event");
  // A costume of the store's, bought through its stand-in.
  game.Tap("costumes/list/16");
  game.Tap("costumes/krwBuy");
  game.Tap("confirm/ok");
  stage.Shoot("store");
}
