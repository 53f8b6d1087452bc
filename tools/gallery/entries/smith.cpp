/*
 * Shoots the blacksmith's reinforce and promotion pages: empty, with a sword, after a success and
 * a failure, and with pieces that can go no further. Stock and GivePiece fill the bag first; the
 * entry then picks pieces by tapping their tiles. Scripted rolls make both outcomes the same on
 * each run.
 */
#include "driver/pieces.h"
#include "gallery/gallery.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"

using namespace game;
using driver::GivePiece;
using driver::PieceCode;
using enum Detail_Type;
using enum ItemGrade;

namespace {

// Gold, scrolls and stones are given in amounts that cover both attempts at reinforcing, so
// neither is stopped for want of materials.
void Stock() {
  InventoryManager& bag = InventoryManager::instance();
  GoodsManager::instance().Goods_Increase(Goods::Gold, 2'450'000, false);
  bag.EtcItem_Incerease(EtcItems::무기강화주문서, 46, false);
  bag.EtcItem_Incerease(EtcItems::안전강화주문서, 3, false);
  bag.EtcItem_Incerease(EtcItems::무기승급석, 120, false);
}

}  // namespace

GALLERY(smith) {
  game.EnterMainScene();
  Stock();
  // The returned references are kept for the pieces whose tiles are tapped later. The SR wings are
  // only there to be seen in the bag.
  const Item& sword = GivePiece({.itemCode = PieceCode(검, A), .level = 29, .property = 2, .reinforce = 7});
  GivePiece({.itemCode = PieceCode(날개, SR), .level = 3});
  const Item& top = GivePiece({.itemCode = PieceCode(검, B), .reinforce = 20});
  const Item& lowWings = GivePiece(날개, S);
  game.Tap("hud/top/bag/open");
  BlackSmithsManager::instance().BlackSmithOpen();
  stage.Shoot("empty");
  game.Tap("bag/side/blacksmith/menu/tabs/promotion");
  stage.Shoot("promotion-empty");
  game.Back();

  game.Tap(driver::TileOf(sword));
  game.Tap("itemDetails/actions/growth/blacksmith");
  stage.Shoot("reinforce");
  // Scripts the roll for the range given by 0 and 101 to come out as 0, the low end, which makes
  // this attempt succeed.
  game.app().random().Script(0, 101, {0});
  game.Tap("bag/side/blacksmith/menu/pages/reinforce/normal");
  stage.Shoot("reinforced");
  game.Wait(4);
  // The high end, 100, makes the second attempt fail. It is scripted just before the tap that uses
  // it.
  game.app().random().Script(0, 101, {100});
  game.Tap("bag/side/blacksmith/menu/pages/reinforce/normal");
  stage.Shoot("failed");
  // The result of the attempt has gone by the time the player looks at the next tab.
  game.Wait(4);
  game.Tap("bag/side/blacksmith/menu/tabs/promotion");
  stage.Shoot("promotion");
  // Wings that have no next grade, and a piece at the highest step.
  game.Tap("bag/list/tabs/2");
  game.Tap(driver::TileOf(lowWings));
  stage.Shoot("promotion-wings");
  // The bag goes back to its first tab, because the tile of the level 20 sword is not among the
  // wings.
  game.Tap("bag/list/tabs/0");
  game.Tap("bag/side/blacksmith/menu/tabs/reinforce");
  game.Tap(driver::TileOf(top));
  stage.Shoot("reinforce-top");
}
