#include "driver/pieces.h"
#include "gallery/gallery.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/tables/items/item_exp_db.h"

using namespace game;
using driver::GivePiece;
using driver::PieceCode;
using enum Detail_Type;
using enum ItemGrade;

namespace {

constexpr const char* kPage = "bag/side/blacksmith/menu/pages/levelUp/";

// A worn sword halfway up its levels, and a bag of weapons to feed it.
void Hoard() {
  InventoryManager& bag = InventoryManager::instance();
  GoodsManager::instance().Goods_Increase(Goods::Gold, 352400, false);
  bag.InventoryExtendCount(40);
  const int wornAt = 3;
  const int exp = ItemExpDB::instance().item_Exp_info.at(Code(A)).needExp.at(wornAt) + 120;
  bag.Equip(GivePiece({.itemCode = PieceCode(검, A), .level = wornAt, .exp = exp, .reinforce = 4}), true,
            true);
  GivePiece({.itemCode = PieceCode(검, SR), .isLock = true});
  for (const ItemGrade grade : {C, C, B, A, B, C, R, A, C, B}) GivePiece(검, grade);
  GivePiece({.itemCode = PieceCode(활, B), .reinforce = 3});
  GivePiece(레벨업, SS);
}

}  // namespace

GALLERY(levelup) {
  game.EnterMainScene();
  Hoard();
  // Until the banners of the new pieces and slots have gone.
  game.Wait(4);
  game.Tap("hud/top/bag/open");
  game.Tap("bag/slots/" + std::to_string(Code(ItemPart::무기)));
  game.Tap("itemDetails/actions/growth/levelUp");
  stage.Shoot("empty");
  game.Tap("bag/levelUpButtons/levelUpRow/autoBatch");
  stage.Shoot("picked");
  game.Tap("bag/levelUpButtons/levelUpRow/levelUp");
  stage.Shoot("done");
  // Until the banner of the new combat power has gone.
  game.Wait(3);
  game.Tap(std::string(kPage) + "batchSetting");
  stage.Shoot("batch-filter");
  game.Back();
  game.Tap(std::string(kPage) + "autoSetting");
  stage.Shoot("auto-filter");
  game.Back();
  game.Tap("bag/list/tabs/2");
  game.Tap("bag/list/accessories/0");
  stage.Shoot("max");
}
