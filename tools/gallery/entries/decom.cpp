/*
 * Shoots the decomposition side of the bag, the level-up filter popups and the box level-up.
 * Spoils fills the bag through the managers with pieces of mixed grades; the galleries then work
 * the screens by taps, or open a popup directly where its usual way in is another tab. Pieces are
 * given before the bag opens, with a wait between.
 */
#include "driver/pieces.h"
#include "gallery/gallery.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/equipment_growth/level_up/level_up_box_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/tables/items/item_exp_db.h"

using namespace game;
using driver::GivePiece;
using driver::PieceCode;
using enum Detail_Type;
using enum ItemGrade;

namespace {

// A bag of spoils after a long hunt, one piece of it worn and one locked.
void Spoils() {
  InventoryManager& bag = InventoryManager::instance();
  GoodsManager::instance().Goods_Increase(Goods::Gold, 352400, false);
  bag.InventoryExtendCount(40);
  // The level and the experience have to agree: the experience is the table's entry at this same
  // level plus 1800, so a change here moves both.
  const int wornAt = 12;
  const int exp = ItemExpDB::instance().item_Exp_info.at(Code(S)).needExp.at(wornAt) + 1800;
  bag.Equip(GivePiece({.itemCode = PieceCode(검, S), .level = wornAt, .exp = exp, .reinforce = 4}), true,
            true);
  GivePiece({.itemCode = PieceCode(검, SR), .reinforce = 2, .isLock = true});
  // Ten loose pieces with repeats, four C, three B, two A and one R, so that some grades hold
  // several pieces to pick.
  for (const ItemGrade grade : {C, C, B, A, B, C, R, A, C, B}) GivePiece(검, grade);
  GivePiece({.itemCode = PieceCode(활, A), .magicGrant = 1});
}

}  // namespace

GALLERY(decom) {
  game.EnterMainScene();
  Spoils();
  // Until the banners of the new pieces and slots have gone.
  game.Wait(4);
  game.Tap("hud/top/bag/open");
  game.Tap("bag/buttons/decompose");
  stage.Shoot("empty");
  game.Tap("bag/decomButtons/decomRow/autoBatch");
  game.Tap("bag/side/decom/grades/2");
  stage.Shoot("picked");
  game.Tap("bag/side/decom/batchSetting");
  stage.Shoot("batch-filter");
  game.Back();
  game.Tap("bag/side/decom/autoSetting");
  stage.Shoot("auto-filter");
  game.Back();
}

GALLERY(decom_level_up_filters) {
  game.EnterMainScene();
  // The level-up tab opens these; they are shown here on their own.
  LevelUpManager& levelUp = LevelUpManager::instance();
  levelUp.autoLevelUpSetting.Open();
  stage.Shoot("auto-level-up");
  game.Back();
  levelUp.batchSetting.Open();
  stage.Shoot("level-up-batch");
  game.Back();
}

GALLERY(decom_box_level_up) {
  game.EnterMainScene();
  Spoils();
  InventoryManager& bag = InventoryManager::instance();
  // The box is looked up below by the same number, 111, so it has to be in the bag before its
  // details open.
  bag.EtcItem_Incerease(static_cast<EtcItems>(111), 24, false);
  game.Wait(4);
  game.Tap("hud/top/bag/open");
  EtcItemDetails::instance().Open_Detail(*bag.etc_Items.at(111));
  stage.Shoot("details");
  game.Tap("miscDetails/card/buttons/directUse");
  stage.Shoot("no-target");
  LevelUpBoxManager::instance().AddTargetItem(*bag.equipItems.at(0));
  game.Tap("bag/side/boxLevelUp/keypad/key/3");
  stage.Shoot("previewed");
}
