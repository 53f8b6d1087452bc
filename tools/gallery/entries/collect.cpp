#include "driver/pieces.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "platform/storage/storage.h"

using namespace game;

namespace {

using enum Detail_Type;
using enum ItemGrade;

void OpenBook(driver::Game& game) {
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/collection");
}

}  // namespace

GALLERY(collect_book) {
  game.EnterMainScene();
  driver::JumpToQuest(game, 3);
  // A finished row, a row begun, a piece to hand in and one to reinforce first.
  for (int i = 0; i < 4; ++i) driver::GivePiece({.itemCode = driver::PieceCode(검, C, i)});
  driver::GivePiece({.itemCode = driver::PieceCode(검, C, 0), .reinforce = 1});
  driver::GivePiece({.itemCode = driver::PieceCode(검, C, 1)});
  InventoryManager::instance().EtcItem_Incerease(EtcItems::무기강화주문서, 3, false);
  GoodsManager::instance().Goods_Increase(Goods::Gold, 12000, false);
  OpenBook(game);
  stage.Shoot("empty");
  for (int i = 0; i < 4; ++i) {
    game.Tap("collect/rows/0/slots/" + std::to_string(i));
    game.Tap("collect/details/register");
    game.Tap("confirm/ok");
  }
  // The toasts of the registrations have gone, and the finished row shows.
  game.Wait(4);
  game.Tap("collect/rows/1/slots/0");
  stage.Shoot("registrable");
  game.Tap("collect/rows/2/slots/0");
  stage.Shoot("reinforce-first");
  game.Tap("collect/details/autoRegister");
  stage.Shoot("auto-regist");
  game.Back();
  game.Tap("collect/grades/4");
  stage.Shoot("grade-s");
  game.Tap("collect/tabs/categories/7");
  game.Tap("collect/grades/7");
  stage.Shoot("necklaces-ssr");
  game.Back();

  // The assassin has every tab, the three weapons included.
  storage::Save(DataManager::instance().characterSaveFile, "Class", PlayerClass::암살자);
  game.EnterMainScene();
  OpenBook(game);
  game.Tap("collect/tabs/categories/1");
  game.Tap("collect/grades/2");
  stage.Shoot("assassin-bows");
}
