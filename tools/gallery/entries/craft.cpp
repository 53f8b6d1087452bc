/*
 * Gives gold and materials, then drives the crafting screen and shoots its tabs and popups in
 * turn. Taps do the work, except that the recipe is picked straight through the manager. The stock
 * is given before the screen opens so that the first shot can show it. The steps build on one
 * another: a popup is left with Back before the next control of the screen is tapped.
 */
#include "gallery/gallery.h"
#include "game/equipment_growth/crafting/making_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/tables/items/etc_item_db.h"

using namespace game;

namespace {

void Stock(std::initializer_list<std::pair<EtcItems, int>> counts) {
  for (const auto& [item, count] : counts) InventoryManager::instance().EtcItem_Incerease(item, count, false);
}

}  // namespace

GALLERY(craft) {
  game.EnterMainScene();
  GoodsManager::instance().Goods_Increase(Goods::Gold, 2'000'000, true);
  Stock({{EtcItems::찢어진양피지, 60},
         {EtcItems::나뭇잎, 25},
         {EtcItems::단단한삼나무, 30},
         {EtcItems::황동나사, 24},
         {EtcItems::유리조각, 8},
         {EtcItems::최하급철, 40}});
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/crafting");
  stage.Shoot("materials");

  MakingManager& crafting = MakingManager::instance();
  crafting.SelectRecipe(EtcItemDB::instance().Row(EtcItems::큐브설계도));
  stage.Shoot("missing");
  game.Tap("crafting/details/view");
  game.Tap("crafting/viewer/materials/0");
  stage.Shoot("viewer");
  game.Back();
  game.Tap("crafting/details/autoCraft");
  game.Tap("autoCraft/plusOne");
  stage.Shoot("auto-craft");
  game.Back();

  game.Tap("crafting/tabs/1");
  stage.Shoot("equipment");
  game.Tap("crafting/tabs/2");
  stage.Shoot("other");
  game.Tap("crafting/tabs/3");
  stage.Shoot("runes");
  game.Tap("crafting/tabs/4");
  stage.Shoot("exchange-grades");
  // The exchange goes step by step: what to give, what to get, an amount on the keypad, then the
  // confirmation.
  game.Tap("crafting/exchange/give/1");
  stage.Shoot("exchange");
  game.Tap("crafting/exchange/getPanel/get/2");
  game.Tap("craftExchangeKeypad/keypad/key/2");
  stage.Shoot("exchange-keypad");
  game.Tap("craftExchangeKeypad/exchange");
  stage.Shoot("exchange-confirm");
}
