/*
 * Walks through the shop's tabs and one whole purchase, and through the tabs of the exchange. Both
 * entries fill the bag before they open a window, then reach each page by taps and shoot it.
 */
#include "gallery/gallery.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/shop/basic_product.h"
#include "game/tables/shop/shop_db.h"

using namespace game;

namespace {

// Takes the path of the buy button from the product itself, so the entry need not know its place
// on the tab. The key must be in the table, because the result of the search is used at once.
std::string BuyButtonOf(std::string_view key) {
  return ShopDB::instance().PurchaseProducts.find(key)->second->product->buyButton.Path();
}

}  // namespace

GALLERY(shop) {
  game.EnterMainScene();
  InventoryManager& bag = InventoryManager::instance();
  bag.EtcItem_Incerease(EtcItems::다이아, 12'400, true);
  bag.EtcItem_Incerease(EtcItems::마일리지, 2'300, true);
  bag.EtcItem_Incerease(EtcItems::골드, 3'200'000, true);
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/shop");
  game.Tap("shop/tabs/convenience");
  stage.Shoot("convenience");
  game.Tap("shop/tabs/gold");
  stage.Shoot("gold");
  game.Tap("shop/tabs/pets");
  stage.Shoot("pets-locked");
  game.Tap("shop/tabs/guild");
  stage.Shoot("guild");
  game.Tap("shop/tabs/mileage");
  stage.Shoot("mileage");
  game.Tap("shop/tabs/packages");
  stage.Shoot("packages");
  game.Tap("shop/tabs/battle");
  // The purchase goes from the buy button to the keypad, where 3 is entered, and then to the
  // confirmation; each window is shot before the tap that leaves it.
  game.Tap(BuyButtonOf("shop_1_36_1"));
  game.Tap("shopKeypad/keypad/key/3");
  stage.Shoot("keypad");
  game.Tap("shopKeypad/buy");
  stage.Shoot("confirm");
  game.Tap("shopConfirm/ok");
  stage.Shoot("bought");
}

GALLERY(shop_exchange) {
  game.EnterMainScene();
  InventoryManager& bag = InventoryManager::instance();
  bag.EtcItem_Incerease(EtcItems::일반큐브조각, 14, true);
  bag.EtcItem_Incerease(EtcItems::레드큐브조각, 2, true);
  bag.EtcItem_Incerease(EtcItems::전쟁기여도, 12'500, true);
  bag.EtcItem_Incerease(EtcItems::떡국, 7, true);
  game.Tap("hud/top/menu/open");
  stage.Shoot("menu");
  game.Tap("mainMenu/entries/exchange");
  stage.Shoot("normal");
  game.Tap("exchange/tabs/war");
  stage.Shoot("war");
  // The war tab is still open from the last shot, and the row tapped next belongs to the normal
  // page.
  game.Tap("exchange/tabs/normal");
  game.Tap("exchange/pages/normal/rows/3/contents");
  stage.Shoot("contents");
}
