/*
 * Shoots the blacksmith's magic grant, property and appearance tabs, first with no piece chosen,
 * then with a sword, a necklace and a second sword. Gold and items are stocked first, and the
 * pieces are given before the bag opens so that their tiles are there to tap.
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

constexpr std::string_view kTabs = "bag/side/blacksmith/menu/tabs/";

void Stock() {
  InventoryManager& bag = InventoryManager::instance();
  GoodsManager::instance().Goods_Increase(Goods::Gold, 3'450'000, false);
  bag.EtcItem_Incerease(EtcItems::제라스의마법서, 12, false);
  bag.EtcItem_Incerease(EtcItems::속성부여스크롤, 2, false);
  bag.EtcItem_Incerease(EtcItems::장비외형변경스크롤, 1, false);
}

// The strings are built first because two string views cannot be joined with +.
void Tab(driver::Game& game, std::string_view tab) { game.Tap(std::string(kTabs) + std::string(tab)); }

}  // namespace

GALLERY(enchant) {
  game.EnterMainScene();
  LevelSystem::instance().level = 60;
  Stock();
  // These references are used until the end, so they must stay good while further pieces are added
  // to the bag.
  const Item& sword = GivePiece({.itemCode = PieceCode(검, S),
                                 .level = 12,
                                 .property = 3,
                                 .reinforce = 4,
                                 .magicGrant = 2,
                                 .appearance = 2});
  const Item& necklace = GivePiece(목걸이, SR);
  // A sword despite the variable's name; its magicGrant of 5 is what the last shot is for.
  const Item& top = GivePiece({.itemCode = PieceCode(검, SR), .magicGrant = 5});
  game.Tap("hud/top/bag/open");
  BlackSmithsManager::instance().BlackSmithOpen();
  for (std::string_view tab : {"magicGrant", "property", "appearance"}) {
    Tab(game, tab);
    stage.Shoot(std::string(tab) + "-empty");
  }

  game.Tap(driver::TileOf(sword));
  Tab(game, "magicGrant");
  stage.Shoot("magicGrant");
  game.Tap("bag/side/blacksmith/menu/pages/magicGrant/grant");
  stage.Shoot("magicGrant-result");
  game.Wait(4);
  Tab(game, "property");
  stage.Shoot("property");
  Tab(game, "appearance");
  stage.Shoot("appearance");
  // The necklace's tile is under another tab of the list and has to be showing before it can be
  // tapped.
  game.Tap("bag/list/tabs/2");
  game.Tap(driver::TileOf(necklace));
  stage.Shoot("appearance-armour");

  game.Tap("bag/list/tabs/0");
  game.Tap(driver::TileOf(top));
  Tab(game, "magicGrant");
  stage.Shoot("magicGrant-max");
}
