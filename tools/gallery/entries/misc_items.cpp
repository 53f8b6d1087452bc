/*
 * Shows what can be done with the bag's miscellaneous items: reading their details, using,
 * selling, choosing from a box, and opening boxes into a reveal. Items are put straight into the
 * bag, and most windows are then reached by tapping as a player would. The potion and summoning
 * scenes start their effect through the managers instead.
 */
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/inventory/potions/potion_manager.h"
#include "game/inventory/summon/item_spawn_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/rune_db.h"

using namespace game;
using enum EtcItems;

namespace {

// Gives so many, and opens their details.
void Inspect(EtcItems item, int count) {
  InventoryManager::instance().EtcItem_Incerease(item, count, false);
  // Selecting the slot from the item's table row saves looking for its tile, whose place depends
  // on what else is held.
  EtcItemDB::instance().Row(item).slot->Select();
}

}  // namespace

GALLERY(misc_details) {
  game.EnterMainScene();
  driver::JumpToQuest(game, 20);
  game.Tap("hud/top/bag/open");
  game.Tap("bag/list/tabs/3");
  Inspect(제라스뽑기상자, 24);
  stage.Shoot("box");
  game.Tap("miscDetails/card/buttons/chances");
  stage.Shoot("chances");
  game.Back();
  game.Tap("miscDetails/card/buttons/use");
  // Takes 15 of the 24 boxes, so that the slider stands between its ends; the sale below does the
  // same with 480 of 1250 scrolls.
  game.Slide("batchUse/keypad/slider", 15);
  stage.Shoot("batch");
  game.Back();

  game.Tap("bag/list/tabs/4");
  Inspect(무기강화주문서, 1250);
  stage.Shoot("scroll");
  game.Tap("miscDetails/card/buttons/sell");
  game.Slide("sale/keypad/slider", 480);
  stage.Shoot("sale");
  game.Back();

  Inspect(하급재료선택상자, 12);
  game.Tap("miscDetails/card/buttons/use");
  game.Tap("choiceBox/materials/2");
  stage.Shoot("choice");
  game.Tap("choiceBox/close");
  // Neither the coupon nor the rune is given by this scene: their details open from the table
  // rows.
  EtcItemDetails::instance().Overlay_Open_Detail(*EtcItemDB::instance().Row(드랍율쿠폰).slot);
  stage.Shoot("overlay");
  EtcItemDetails::instance().Open_Rune_Detail(RuneDB::instance().runes_info.back());
  stage.Shoot("rune");
}

GALLERY(misc_reveal) {
  game.EnterMainScene();
  game.Tap("hud/top/bag/open");
  // A single box opens as soon as it is used, while the eight below go through the batch window
  // first.
  Inspect(골드상자, 1);
  game.Tap("miscDetails/card/buttons/use");
  stage.Shoot("gold", 1.5);
  game.Tap("reveal/close");
  Inspect(영웅장비상자, 8);
  game.Tap("miscDetails/card/buttons/use");
  game.Tap("batchUse/keypad/key/17");
  game.Tap("batchUse/ok");
  // Timed to catch the reveal while it is still turning; a longer wait would miss it.
  stage.Shoot("turning", 1.05);
}

GALLERY(misc_potions) {
  game.EnterMainScene();
  InventoryManager::instance().EtcItem_Incerease(하급체력포션, 120, false);
  // Starts the cooldown without drinking, and the picture a second later shows it under way.
  PotionManager::instance().healthShortcuts.CooltimeStart();
  stage.Shoot({}, 1);
}

GALLERY(summon) {
  game.EnterMainScene();
  InventoryManager::instance().EtcItem_Incerease(장비소환권, 4, false);
  GoodsManager::instance().Goods_Increase(Goods::Diamond, 2400, false);
  game.Tap("hud/top/summonShortcut/open");
  stage.Shoot("offers");
  // Grants the ad's reward directly, so no ad has to be completed before the result.
  ItemSpawnManager::instance().ADSpawnReward();
  stage.Shoot("result", 3.5);
  game.Tap("reveal/close");
  stage.Shoot("ad-used");
}
