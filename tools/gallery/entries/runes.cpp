/*
 * Shoots the blacksmith's rune pages and then a piece's card with its runes. Stock and a worn
 * sword are prepared before the bag opens; the sword's cells cover the three states that a cell
 * can show. The exchange is carried through to its confirmation, after which the blacksmith is
 * closed so that a second piece can be compared with the worn one.
 */
#include "driver/pieces.h"
#include "gallery/gallery.h"
#include "game/characters/level/level_system.h"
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

constexpr std::string_view kWindow = "bag/side/blacksmith/menu/";

std::string In(std::string_view path) { return std::string(kWindow) + std::string(path); }

void Stock() {
  InventoryManager& bag = InventoryManager::instance();
  GoodsManager::instance().Goods_Increase(Goods::Diamond, 1200, false);
  // Pairs of a rune and its count, in uneven amounts so that the lists show single runes as well
  // as stacks.
  for (const auto& [rune, count] : {std::pair{0, 12}, {1, 3}, {3, 1}, {10, 7}, {21, 2}, {44, 1}, {52, 1}}) {
    bag.Rune_Incerease(rune, count, false);
  }
}

}  // namespace

GALLERY(runes) {
  game.EnterMainScene();
  LevelSystem::instance().level = 100;
  Stock();
  // A filled cell stores the rune's number on top of kFirstRune, so the first cell holds rune 10.
  // The second is open and the last two are locked, which is why slot 2 below leads to unlocking
  // and slot 0 to the rune's details.
  Item& sword = GivePiece({.itemCode = PieceCode(검, A),
                           .level = 12,
                           .property = 1,
                           .reinforce = 4,
                           .rune = {ItemRecord::kFirstRune + 10, ItemRecord::kOpenCell,
                                    ItemRecord::kLockedCell, ItemRecord::kLockedCell}});
  InventoryManager::instance().Equip(sword, true, true);
  // The combat power's banner has gone by the time the player opens the bag.
  game.Wait(4);
  game.Tap("hud/top/bag/open");
  BlackSmithsManager::instance().BlackSmithOpen();
  game.Tap(In("tabs/runes"));
  stage.Shoot("empty");

  game.Tap(driver::TileOf(sword));
  stage.Shoot("tab");
  game.Tap(In("pages/runes/slots/2"));
  stage.Shoot("unlock");
  game.Back();
  game.Tap(In("pages/runes/slots/0"));
  stage.Shoot("rune-details");
  game.Back();

  game.Tap(In("tabs/runeExchange"));
  stage.Shoot("exchange");
  game.Tap(In("pages/runeExchange/have/0"));
  stage.Shoot("exchange-targets");
  game.Tap(In("pages/runeExchange/targetPanel/targets/3"));
  game.Tap("runeExchangeKeypad/keypad/key/17");
  stage.Shoot("exchange-keypad");
  // This only asks for confirmation; the exchange itself waits for confirm/ok.
  game.Tap("runeExchangeKeypad/exchange");
  stage.Shoot("exchange-confirm");
  game.Tap("confirm/ok");
  game.Wait(1);

  // A piece's card, with a rune, an open cell and locked ones, beside the worn piece.
  const Item& spare = GivePiece({.itemCode = PieceCode(검, A, 1),
                                 .level = 5,
                                 .rune = {ItemRecord::kFirstRune + 44, ItemRecord::kOpenCell,
                                          ItemRecord::kOpenCell, ItemRecord::kLockedCell}});
  // While the blacksmith is open, tapping a tile puts the piece on its page. It has to close first
  // for the tap to open the card.
  BlackSmithsManager::instance().Close();
  game.Wait(0.5);
  game.Tap(driver::TileOf(spare));
  stage.Shoot("card");
}
