/*
 * Fills the bag with equipment, goods and consumables, then photographs its tabs, an item's
 * details and the safe box. `Outfit` is shared by the first two entries and works on the current
 * game, so it comes after the main scene is entered. Details are reached by tapping a tile or
 * slot, by selecting a piece directly, or as an overlay for a piece that isn't in the bag.
 */
#include "driver/pieces.h"
#include "gallery/gallery.h"
#include "game/inventory/drop_item_alert.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item_details.h"
#include "game/inventory/safe_box/safe_box_manager.h"
#include "game/save/data_manager.h"
#include "platform/storage/storage.h"
#include "platform/ui/widget.h"

using namespace game;
using driver::GivePiece;
using driver::PieceCode;
using enum Detail_Type;
using enum ItemGrade;

namespace {

// A warrior some way into the game.
void Outfit() {
  InventoryManager& bag = InventoryManager::instance();
  GoodsManager::instance().Goods_Increase(Goods::Gold, 1284500, false);
  GoodsManager::instance().Goods_Increase(Goods::Diamond, 3200, false);
  bag.InventoryExtendCount(70);
  for (const Detail_Type kind : {검, 상의, 하의, 장갑, 신발, 목걸이, 반지, 날개, 보조무기}) {
    // Spreads the pieces over reinforcements 0, 3, 6 and 9: a kind with code 6 gives 6 % 4 * 3 =
    // 6.
    const int reinforce = Code(kind) % 4 * 3;
    const ItemRecord worn{
        .itemCode = PieceCode(kind, S), .level = 19, .property = Code(kind) % 3, .reinforce = reinforce};
    bag.Equip(GivePiece(worn), true, true);
  }
  GivePiece({.itemCode = PieceCode(검, SR, 1), .level = 6, .reinforce = 2, .magicGrant = 2, .isLock = true});
  GivePiece(활, R);
  bag.ItemAddWithSpawn(60);
  using enum EtcItems;
  for (const EtcItems item :
       {하급체력포션, 상급마나포션, 고급장비상자, 영웅무기상자, 골드상자, 경험치쿠폰, 순간이동스크롤, 나뭇잎,
        최하급철, 무기강화주문서, 무기승급석, 프리즘, 영원의불꽃, 보스초대장, 그린큐브조각}) {
    // Gives each item a different-looking but repeatable count from 1 to 400: code 40 gives 520 %
    // 400 + 1 = 121.
    bag.EtcItem_Incerease(item, Code(item) * 13 % 400 + 1, false);
  }
}

// Builds the record only, so one entry can put it into the bag and also show it as a display copy.
ItemRecord Masterpiece() {
  return {.itemCode = PieceCode(검, SSS, 2),
          .level = 63,
          .property = 2,
          .reinforce = 12,
          .magicGrant = 5,
          .rune = {5, 9, 1, 0},
          .potencialOption = {{1, 6}, {6, 4}, {11, 2}},
          .appearance = 4};
}

}  // namespace

GALLERY(bag) {
  game.EnterMainScene();
  game.Tap("hud/top/bag/open");
  stage.Shoot("empty");
  game.Back();

  // Comes after the first picture, which needs the bag still empty.
  Outfit();
  game.Wait(4);
  DropItemAlert::instance().Open(GivePiece(반지, A));
  stage.Shoot("drop");
  game.Tap("hud/top/bag/open");
  stage.Shoot("weapons");
  // A balance leads to its tab in the shop.
  game.Tap("bag/gold");
  stage.Shoot("balance");
  game.Back();
  game.Tap("hud/top/bag/open");
  game.Tap("bag/list/tabs/3");
  stage.Shoot("consumables");
  game.Tap("bag/list/tabs/4");
  game.Tap("bag/list/extend");
  game.Slide("bagExtend/slider", 25);
  stage.Shoot("extend");
}

GALLERY(bag_details) {
  game.EnterMainScene();
  Outfit();
  // Kept as a reference, because `TileOf` looks for this object's address.
  const Item& masterpiece = GivePiece(Masterpiece());
  game.Tap("hud/top/bag/open");
  game.Tap("bag/list/sort");
  game.Wait(4);
  game.Tap(driver::TileOf(masterpiece));
  stage.Shoot("comparison");
  game.Back();
  game.Tap("bag/slots/4");
  game.Get("itemDetails/actions/growth").Show();
  stage.Shoot("worn");
  GivePiece(레벨업, S).Select();
  stage.Shoot("level-up-piece");
  game.Back();
  // Shown from a display copy, so no second masterpiece is added to the bag.
  ItemDetails::instance().Overlay_Open_Detail(Item::DisplayCopy(Masterpiece()));
  stage.Shoot("overlay");
}

GALLERY(bag_safe_box) {
  game.EnterMainScene();
  ItemRecordWriter stored;
  for (const Detail_Type kind : {활, 스태프, 목걸이})
    stored.Add({.itemCode = PieceCode(kind, R), .level = 4});
  // The pieces are written to the family's save file, and the scene is entered a second time so
  // that the safe box is loaded with them.
  storage::Save(DataManager::instance().familySaveFile, "SafeBoxData", stored.Finish());
  game.EnterMainScene();

  game.Tap("hud/top/bag/open");
  SafeBoxManager::instance().safeBoxPopup.Show();
  stage.Shoot();
  game.Tap("bag/side/safeBox/extend");
  stage.Shoot("extend");
}
