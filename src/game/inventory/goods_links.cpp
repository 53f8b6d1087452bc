// The jumps to where more of something can be had.

#include <optional>

#include "game/characters/talents/sky_force_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/crafting/making_manager.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/progression/shop/shop_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"

namespace game {
namespace {

// Gives the shop tab that sells an item, or nothing if no tab is known for it. HyperLink then does
// nothing, so a newly sold item needs a case here for its link to work.
std::optional<int> ShopTabOf(EtcItems code) {
  using enum EtcItems;
  switch (code) {
    case 스킬포인트:
      return ShopManager::kPackageTab;
    case 다이아:
      return ShopManager::kDiamondTab;
    case 골드:
      return ShopManager::kGoldTab;
    case 소환수의서:
    case 부화기:
      return ShopManager::kPetTab;
    case 던전초대장:
    case 비상의탑초대장:
    case 보스초대장:
    case 보스소탕권:
    case 수확의신전단계상승권:
    case 그림자전장열쇠:
      return ShopManager::kBattleTab;
    case 안전강화주문서:
      return ShopManager::kEquipmentTab;
    default:
      return std::nullopt;
  }
}

}  // namespace

void GoodsManager::HyperLink(EtcItems etcItemCode) {
  // This one is won in the tower rather than bought, so the shop is left alone.
  if (etcItemCode == EtcItems::비상의돌) {
    SkyForceManager::instance().Close();
    LimitTowerManager::instance().Open();
  } else if (const std::optional<int> tab = ShopTabOf(etcItemCode)) {
    // Makes sure the shop is open before a tab is selected in it.
    HyperLinkCheck();
    ShopManager::instance().SelectTab(*tab);
  }
}

void GoodsManager::HyperLinkCheck() {
  if (BlackSmithsManager& blacksmith = BlackSmithsManager::instance(); blacksmith.on) blacksmith.Close();
  if (InventoryManager& bag = InventoryManager::instance(); bag.IsOpen()) bag.InventoryOff();

  // The shop gives these cameras back when it closes.
  ShopManager& shop = ShopManager::instance();
  // Both windows are checked before crafting closes and the shop opens, while the screen is still
  // as the player left it.
  if (ShopManager::SkillCameraWindowOpen()) shop.isSkillCamera = true;
  if (ShopManager::SubCameraWindowOpen()) shop.isSubCamera = true;
  if (MakingManager& crafting = MakingManager::instance(); crafting.IsOpen()) crafting.Close();
  // A shop that is already open is kept, so a link tapped inside it only changes the tab.
  if (!shop.IsOpen()) shop.Open();
}

}  // namespace game
