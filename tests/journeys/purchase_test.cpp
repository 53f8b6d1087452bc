#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/reveal/reward_reveal.h"
#include "game/progression/events/event_manager.h"
#include "game/progression/mail/local_posts.h"
#include "game/progression/mail/post_manager.h"
#include "game/progression/shop/exchange_item_manager.h"
#include "game/progression/shop/pass_package_manager.h"
#include "game/progression/shop/purchase_product.h"
#include "game/shell/loading/loading_manager.h"
#include "game/tables/shop/shop_db.h"
#include "platform/device/stand_ins.h"
#include "support/growth_test.h"

namespace game {
namespace {

// A player pays for a package and a pass, and finds the goods in the mailbox.
class PurchaseJourney : public support::GrowthTest {
 protected:
  static ProductInfo& Product(const std::string& id) { return *ShopDB::instance().PurchaseProducts.at(id); }
  // Parsed afresh from the stored text on each call, so a result is a snapshot: a size kept from
  // before a purchase does not move with it.
  static std::vector<LocalPostRecord> Mail() { return ParseLocalPosts(PostManager::instance().s_localPosts); }
  static std::int64_t Count(EtcItems item) { return InventoryManager::instance().GetEtcItemCount(item); }
  static EventManager& Events() { return EventManager::instance(); }

  // The dialog may come up some time after the tap, so this waits for it before choosing, and then
  // for the loading state to end, so that the caller's checks see the finished purchase.
  void Answer(const char* choice) {
    game.WaitUntil([] { return device::StandIns::instance().asking(); }, 5);
    game.Tap(std::string("standIn/") + choice);
    game.WaitUntil([] { return !LoadingManager::instance().on; }, 5);
  }
  void OpenShop() {
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/shop");
  }
  bool Lit(const std::string& path) { return game.Get(path + "/alert").active(); }
};

TEST_F(PurchaseJourney, APackageAndAPassArriveAsMailAndLightTheEvents) {
  ReachLevel(12);
  ProductInfo& package = Product("adventurerpackage");
  // The sums paid further down rest on this price, so a changed table stops the test here.
  ASSERT_EQ(package.consomeItem.count, 9'900);
  OpenShop();
  game.Tap("shop/tabs/packages");
  game.Tap("shop/pages/packages/tabs/character");
  const std::string buy = package.purchaseProduct->buyButton.Path();
  EXPECT_EQ(game.Text(buy + "/label"), "9,900 KRW");
  game.Tap(package.purchaseProduct->contentsButton.Path());
  game.Wait(3);
  EXPECT_EQ(ExchangeItemManager::instance().popup->box_Items.size(), int(package.giveItem.size()))
      << "the contents view turns up what it holds";
  game.Tap("contents/close");
  game.Wait(0.5);

  // A cancelled purchase changes nothing.
  const std::size_t before = Mail().size();
  game.Tap(buy);
  Answer("cancel");
  EXPECT_EQ(Mail().size(), before);
  EXPECT_EQ(package.currentLimitCount, 0);
  EXPECT_EQ(Events().record.totalPay, 0);
  EXPECT_FALSE(Lit("events/firstBuyTab"));

  const std::size_t savesBefore = Saves().size();
  game.Tap(buy);
  Answer("complete");
  // One mail arrives for each item of the package. A shortfall stops the test, as the next line
  // reads the last mail and needs the list not to be empty.
  ASSERT_EQ(Mail().size(), before + package.giveItem.size());
  EXPECT_EQ(Mail().back().content, package.localizeName);
  EXPECT_EQ(package.currentLimitCount, 1);
  // The label counts down what is left while currentLimitCount counts up: after one purchase of
  // one it reads 0/1.
  EXPECT_EQ(game.Text(package.purchaseProduct->t_Limit.Path()), Localize("Exchange_15") + "0/1");
  game.Tap(buy);
  EXPECT_EQ(LastToast(), Localize("Shop_113")) << "its month's purchase is spent";
  // The limit is checked before payment, so the refused tap must not even bring up the dialog.
  EXPECT_FALSE(device::StandIns::instance().asking());
  game.WaitForReplies();
  EXPECT_GT(Saves().size(), savesBefore) << "the slot reaches the server";
  // Still the price of one package, so the refused second tap has added nothing.
  EXPECT_EQ(Events().record.totalPay, 9'900);
  EXPECT_TRUE(Lit("events/firstBuyTab"));
  EXPECT_TRUE(Lit("mainMenu/entries/events"));

  // The pass, from its own tab of the shop.
  game.Tap("shop/tabs/passes");
  game.Tap("shop/pages/passes/book/tabs/grow1");
  game.Tap("shop/pages/passes/book/pages/grow1/product/buy");
  Answer("complete");
  EXPECT_EQ(PassPackageManager::instance().growPackage.count, 1);
  // 9,900 for the package and 11,000 for the pass.
  EXPECT_EQ(Events().record.totalPay, 20'900);
  EXPECT_TRUE(Lit("events/tabs/5")) << "the month's payments have reached the first step";
  game.Back();

  // The events: the first purchase's reward goes to the mailbox too.
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/events");
  game.Tap("events/firstBuyTab");
  game.Tap("events/pages/firstBuy/claim");
  game.Back();

  // Taken after the first purchase's reward is claimed and before the mailbox is, so the
  // differences below are just what the mail hands over.
  const std::int64_t diamonds = Held(Goods::Diamond), tickets = Count(EtcItems::장비소환권);
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/mailbox");
  game.Tap("mailbox/tabs/local");
  EXPECT_TRUE(game.Visible("mailbox/local/rows/0"));
  game.Tap("mailbox/local/claimAll");
  game.WaitUntil([] { return !LoadingManager::instance().on; }, 5);
  EXPECT_TRUE(Mail().empty());
  EXPECT_EQ(Held(Goods::Diamond), diamonds + 1'000 + 1'000) << "the package's and the pass's";
  EXPECT_EQ(Count(EtcItems::장비소환권), tickets + 10);
}

}  // namespace
}  // namespace game
