#include "driver/pieces.h"
#include "gallery/gallery.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"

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
  bag.Equip(GivePiece({.itemCode = PieceCode(검, S), .level = 12, .reinforce = 4}), true, true);
  GivePiece({.itemCode = PieceCode(검, SR), .reinforce = 2, .isLock = true});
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
  AutoLevelUpSetting automatic;
  automatic.Open();
  stage.Shoot("auto-level-up");
  automatic.Close();
  LevelUpBatchSetting batch;
  batch.Open();
  stage.Shoot("level-up-batch");
  batch.Close();
}
