// The ways into the shop from elsewhere point at tabs by their place in the strip, which is not the sheet's
// category: each must land where the thing it was pressed for is sold.

#include <optional>

#include "driver/story.h"
#include "game/inventory/goods_manager.h"
#include "game/progression/feature_links.h"
#include "game/progression/shop/basic_product.h"
#include "game/progression/shop/purchase_product.h"
#include "game/progression/shop/shop_manager.h"
#include "game/tables/shop/shop_db.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "support/misc_item_test.h"
#include "support/window_order.h"

namespace game {
namespace {

using enum EtcItems;

class ShopLinks : public support::MiscItemTest {
 protected:
  static ShopManager& shop() { return ShopManager::instance(); }

  // The rows in sight that give the item, whatever their kind.
  static int RowsInSightGiving(EtcItems item) {
    int rows = 0;
    for (const ProductInfo& product : ShopDB::instance().products) {
      if (product.giveItem.empty() || product.giveItem.front().type != item) continue;
      if (product.product && product.product->visible()) ++rows;
      if (product.purchaseProduct && product.purchaseProduct->visible()) ++rows;
    }
    return rows;
  }
  static const ui::Widget* RowInSightNamed(std::string_view slug) {
    for (const ProductInfo& product : ShopDB::instance().products) {
      if (product.limitSaveKey != slug) continue;
      if (product.purchaseProduct && product.purchaseProduct->visible()) return product.purchaseProduct.get();
    }
    return nullptr;
  }
  void CloseAll() {
    while (BackStack::Count() > 0) game.Back();
    game.Wait(1);
  }
};

TEST_F(ShopLinks, EachGetMoreJumpLandsOnATabThatSellsWhatItWasPressedFor) {
  struct Case {
    EtcItems item;
    int tab;
  };
  const Case cases[] = {{골드, ShopManager::kGoldTab},
                        {다이아, ShopManager::kDiamondTab},
                        {스킬포인트, ShopManager::kPackageTab},
                        {안전강화주문서, ShopManager::kEquipmentTab},
                        {소환수의서, ShopManager::kPetTab},
                        {부화기, ShopManager::kPetTab},
                        {던전초대장, ShopManager::kBattleTab},
                        {비상의탑초대장, ShopManager::kBattleTab},
                        {보스초대장, ShopManager::kBattleTab},
                        {보스소탕권, ShopManager::kBattleTab},
                        {수확의신전단계상승권, ShopManager::kBattleTab},
                        {그림자전장열쇠, ShopManager::kBattleTab}};
  for (const Case& link : cases) {
    OpenBag();
    GoodsManager::instance().HyperLink(link.item);
    EXPECT_FALSE(bag().IsOpen()) << NameOf(link.item);
    ASSERT_TRUE(shop().IsOpen()) << NameOf(link.item);
    EXPECT_TRUE(shop().tap[link.tab].on) << NameOf(link.item);
    EXPECT_GT(RowsInSightGiving(link.item), 0) << NameOf(link.item);
    CloseAll();
  }
  // The other currencies lead nowhere.
  for (EtcItems item : {마일리지, 길드증표, 아레나포인트}) {
    GoodsManager::instance().HyperLink(item);
    EXPECT_FALSE(shop().IsOpen()) << NameOf(item);
  }
}

// A balance shown on the field or in a window is pressed for more of it: the shop opens on the tab that sells
// it, or, for sky stones, the tower that pays them.
TEST_F(ShopLinks, EachWindowsBalanceLeadsToWhereMoreOfItIsHad) {
  driver::ReachLevel(60);
  game.Wait(4);
  CloseAll();
  struct Case {
    std::string open, label;
    std::optional<int> tab;
    // A tab of the window that holds the label.
    std::string page;
  };
  const Case cases[] = {
      {"", "hud/currencies/gold", ShopManager::kGoldTab},
      {"", "hud/currencies/diamond", ShopManager::kDiamondTab},
      {"hud/top/bag/open", "bag/diamond", ShopManager::kDiamondTab},
      {"hud/top/skills/open", "skills/skillPoints", ShopManager::kPackageTab},
      {"hud/top/summonShortcut/open", "summon/diamonds", ShopManager::kDiamondTab},
      {"mainMenu/entries/pets", "pets/gold", ShopManager::kGoldTab},
      {"mainMenu/entries/artifacts", "artifacts/diamonds", ShopManager::kDiamondTab},
      {"mainMenu/entries/costumes", "costumes/diamonds", ShopManager::kDiamondTab},
      {"mainMenu/entries/crafting", "crafting/gold", ShopManager::kGoldTab},
      {"mainMenu/entries/stagedGrowth", "stagedGrowth/gold", ShopManager::kGoldTab},
      {"mainMenu/entries/talents", "talents/stones", std::nullopt},
      {"mainMenu/entries/pets", "pets/pages/management/scrolls", ShopManager::kPetTab,
       "pets/tabs/management"},
      {"mainMenu/entries/pets", "pets/pages/eggs/incubators", ShopManager::kPetTab, "pets/tabs/eggs"},
  };
  for (const auto& [open, label, tab, page] : cases) {
    SCOPED_TRACE(label);
    if (open.starts_with("mainMenu/")) game.Tap("hud/top/menu/open");
    if (!open.empty()) game.Tap(open);
    if (!page.empty()) game.Tap(page);
    game.Tap(label);
    game.Wait(1);
    if (tab) {
      ASSERT_TRUE(shop().IsOpen());
      EXPECT_TRUE(shop().tap[*tab].on);
      EXPECT_THAT(support::WindowsOver(game.Get("shop")), testing::IsEmpty());
      // The shop's close goes back to the window of the label, unless going to the shop closed it.
      game.Tap("shop/close");
      game.Wait(1);
      const bool closedOnTheWay = open == "hud/top/bag/open" || open == "mainMenu/entries/crafting";
      EXPECT_EQ(game.Reachable(label), !closedOnTheWay);
    } else {
      EXPECT_FALSE(shop().IsOpen());
      EXPECT_TRUE(game.Visible("skyTower"));
      EXPECT_THAT(support::WindowsOver(game.Get("skyTower")), testing::IsEmpty());
      EXPECT_FALSE(game.Visible("talents"));
    }
    CloseAll();
  }
}

TEST_F(ShopLinks, TheFreeTabAndTheAutomaticModesUpgradesAreWhereTheirLinksLead) {
  FeatureLinks::FreeShop();
  ASSERT_TRUE(shop().IsOpen());
  EXPECT_TRUE(shop().adContents.visible());
  EXPECT_GT(shop().adContents.size(), 0);
  CloseAll();

  FarmingFieldManager::instance().AIModeHyperLink();
  ASSERT_TRUE(shop().IsOpen());
  EXPECT_NE(RowInSightNamed("aimodeupgrade"), nullptr);
  EXPECT_NE(RowInSightNamed("aimodebooster"), nullptr);
}

}  // namespace
}  // namespace game
