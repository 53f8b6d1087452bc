/*
 * Shoots the blacksmith's potential page with pieces that differ in how many option lines they
 * carry. All the pieces are given before the bag opens, and tapping a piece's tile then puts it on
 * the page. The last part sets a target for automatic rerolling and shoots it while it runs.
 */
#include "driver/pieces.h"
#include "gallery/gallery.h"
#include "game/characters/level/level_system.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"

using namespace game;
using driver::GivePiece;
using driver::PieceCode;
using enum Detail_Type;
using enum ItemGrade;

namespace {

constexpr std::string_view kPage = "bag/side/blacksmith/menu/pages/potential/";

// A string_view cannot be joined with + to a string here, so both parts are made into strings
// first.
std::string In(std::string_view path) { return std::string(kPage) + std::string(path); }

}  // namespace

GALLERY(potential) {
  game.EnterMainScene();
  LevelSystem::instance().level = 60;
  InventoryManager& bag = InventoryManager::instance();
  bag.EtcItem_Incerease(EtcItems::재설정주문서, 240, false);
  bag.EtcItem_Incerease(EtcItems::제라스스톤, 40, false);
  // The bow has no options and the sword, staff and crown have three, four and five, which is what
  // the pictures compare. The references are kept to find each piece's tile later.
  const Item& bow = GivePiece({.itemCode = PieceCode(활, B), .level = 12});
  const Item& sword = GivePiece({.itemCode = PieceCode(검, S),
                                 .level = 20,
                                 .reinforce = 4,
                                 .potencialOption = {{1, 3}, {7, 5}, {11, 1}}});
  const Item& staff = GivePiece(
      {.itemCode = PieceCode(스태프, SR), .level = 5, .potencialOption = {{1, 6}, {18, 4}, {3, 2}, {12, 0}}});
  const Item& crown = GivePiece({.itemCode = PieceCode(검, SSS),
                                 .level = 40,
                                 .reinforce = 12,
                                 .potencialOption = {{1, 6}, {7, 6}, {6, 5}, {19, 5}, {11, 4}}});
  game.Tap("hud/top/bag/open");
  // Opened over the bag, whose tiles must stay in reach to choose the pieces.
  BlackSmithsManager::instance().BlackSmithOpen();
  game.Tap("bag/side/blacksmith/menu/tabs/potential");
  stage.Shoot("empty");

  game.Tap(driver::TileOf(bow));
  stage.Shoot("no-lines");
  game.Tap(driver::TileOf(sword));
  stage.Shoot("three-lines");
  game.Tap(driver::TileOf(staff));
  game.Tap(In("jerath"));
  stage.Shoot("jerath");
  game.Tap(driver::TileOf(crown));
  stage.Shoot("five-lines");
  // The crown was the last one chosen, so the staff is picked again for the automatic run.
  game.Tap(driver::TileOf(staff));

  game.Tap(In("auto"));
  game.Choose("potentialAuto/option", 1);
  game.Tap("potentialAuto/grade/4");
  game.Tap("potentialAuto/lines/1");
  stage.Shoot("auto");
  game.Tap("potentialAuto/start");
  // Past the toast that the start raises, so that the running lines show.
  stage.Shoot("running", 2.2);
}
