#include "game/characters/buffs/cube_origin_bless_manager.h"
#include "game/characters/costumes/costume.h"
#include "game/characters/costumes/costume_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/reveal/reward_reveal.h"
#include "game/progression/events/event_manager.h"
#include "game/progression/mail/local_posts.h"
#include "game/progression/mail/post_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/shop/ad_product.h"
#include "game/progression/shop/exchange_item_manager.h"
#include "game/progression/shop/iap_manager.h"
#include "game/progression/shop/pass_package_manager.h"
#include "game/progression/shop/purchase_product.h"
#include "game/progression/shop/shop_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/shop/shop_db.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "platform/backend/client.h"
#include "platform/backend/wire.h"
#include "platform/device/stand_ins.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/growth_test.h"

namespace game {
namespace {

// Gives the paid tests short ways to the singletons they share and to the two save files in play.
// Pass counts go to the shop file, while ad locks, the ad removal and material doubling go to the
// account's file.
class Paid : public support::GrowthTest {
 protected:
  static PassPackageManager& Passes() { return PassPackageManager::instance(); }
  // Parses the stored mail text anew on each call and returns a fresh list, so tests note the size
  // before a purchase and call again afterwards.
  static std::vector<LocalPostRecord> Mails() {
    return ParseLocalPosts(PostManager::instance().s_localPosts);
  }
  static device::StandIns& Store() { return device::StandIns::instance(); }
  static const std::string& ShopFile() { return Data().shopSaveFile; }
  static const std::string& Account() { return Data().familySaveFile; }

  void OpenPasses() {
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/passes");
  }
  // Whatever the store asks, answered as the player would.
  void Answer(const char* choice) {
    // The store's question comes up some time after the purchase starts, so tapping at once could
    // miss it.
    game.WaitUntil([] { return Store().asking(); }, 5);
    game.Tap(std::string("standIn/") + choice);
    // Two frames let the answer travel back into the game, because callers check the outcome on
    // the next line.
    game.Step(2);
  }
  bool Shown(const std::string& path) { return game.Visible(path); }
  std::vector<server::PlayLogEntry> Logged(const std::string& title) {
    // The log is read on the server's side, so requests still on their way have to finish first or
    // their entries would be missing.
    game.WaitForReplies();
    return game.server().Operate().PlayLog({.title = title});
  }
};

TEST_F(Paid, APassIsBoughtThroughTheStoreAndItsTracksCountApart) {
  // Level 25 reaches the first two steps of the pass but not the third. That gives one step to
  // claim, one that waits its turn and one out of reach.
  ReachLevel(25);
  OpenPasses();
  const std::string page = "shop/pages/passes/book/pages/grow1/";
  EXPECT_TRUE(Shown(page + "free/0/rewardFrame")) << "the free track needs no purchase";
  EXPECT_TRUE(Shown(page + "paid/0/lockMark"));
  EXPECT_FALSE(Shown(page + "paid/0/rewardFrame"));
  EXPECT_TRUE(Shown("shop/pages/passes/book/tabs/grow1/alert"));

  game.Tap(page + "free/0");
  game.Back();  // the first claim asks whether the game is enjoyed
  // The free count holds only claims, so the first claim makes it 1, with no purchase needed.
  EXPECT_EQ(Passes().growPackage.freeCount, 1);
  EXPECT_EQ(storage::Load(ShopFile(), "GrowPassFreeCount", 0), 1);
  EXPECT_TRUE(Shown(page + "free/0/clearFrame"));
  EXPECT_TRUE(Shown(page + "free/1/rewardFrame"));

  const std::size_t mails = Mails().size();
  game.Tap(page + "product/buy");
  // The loading screen covers the time between the press and the store's answer, and every outcome
  // has to take it down again.
  EXPECT_TRUE(LoadingManager::instance().on);
  Answer("complete");
  EXPECT_FALSE(LoadingManager::instance().on);
  // The paid count holds the purchase and the claims in one number: 0 is not bought, 1 is bought
  // with nothing claimed, 2 is the first paid reward taken.
  EXPECT_EQ(Passes().growPackage.count, 1);
  EXPECT_EQ(storage::Load(ShopFile(), "GrowPassCount", 0), 1);
  ASSERT_EQ(Mails().size(), mails + 2) << "its goods wait in the mailbox";
  // New mails are added at the end, so the old size is the index of the first new one.
  EXPECT_EQ(Mails()[mails].content, Localize("Pass_Grow1"));
  EXPECT_FALSE(Shown(page + "product/buy"));
  EXPECT_TRUE(Shown(page + "bought"));
  EXPECT_FALSE(Shown(page + "paid/0/lockMark"));
  EXPECT_TRUE(Shown(page + "paid/0/rewardFrame"));
  EXPECT_FALSE(Shown(page + "paid/1/rewardFrame") || Shown(page + "paid/1/clearFrame"))
      << "the second step is reached but waits for the first";

  const std::int64_t diamonds = Held(Goods::Diamond);
  game.Tap(page + "paid/0");
  EXPECT_EQ(Passes().growPackage.count, 2);
  EXPECT_EQ(Held(Goods::Diamond), diamonds + 300);
  EXPECT_EQ(LastToast(), Localize("Shop_99", 10));
  EXPECT_TRUE(Shown(page + "paid/0/clearFrame"));
  EXPECT_TRUE(Shown(page + "paid/1/rewardFrame"));

  // The third step lies beyond level 25, so the press must leave the count alone.
  game.Tap(page + "paid/2");
  EXPECT_EQ(Passes().growPackage.count, 2) << "a step out of reach only shows its reward";

  const auto logged = Logged("성장 패스 보상");
  // One entry for the free claim and one for the paid one. The paid claim came later, so it is the
  // last.
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged.back().values["조건 레벨"].AsInt(), 10);
  EXPECT_EQ(logged.back().values["아이템"].AsText(), "다이아");
  ASSERT_EQ(Store().revenues.size(), 1u);
  EXPECT_EQ(Store().revenues[0].amount, 11'000);
  EXPECT_EQ(Store().revenues[0].currencyCode, "KRW");
  EXPECT_FALSE(Store().revenues[0].transactionId.empty());

  // Both counts have to come back from the save after a relaunch: 2 for the purchase and one paid
  // claim, 1 for the free claim.
  Relaunch();
  EXPECT_EQ(std::pair(Passes().growPackage.count, Passes().growPackage.freeCount), std::pair(2, 1));
}

TEST_F(Paid, ACancelledOrFailedPurchaseChangesNothing) {
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/shop");
  game.Tap("shop/tabs/passes");
  ASSERT_TRUE(Shown("shop/pages/passes/book/pages/grow1/product/buy")) << "the shop's own tab shows a pass";
  const std::size_t mails = Mails().size();
  // The second round also shows that a cancelled purchase leaves the button ready to be pressed
  // again.
  for (const char* choice : {"cancel", "fail"}) {
    game.Tap("shop/pages/passes/book/pages/grow1/product/buy");
    Answer(choice);
    EXPECT_FALSE(LoadingManager::instance().on) << choice;
    EXPECT_EQ(Passes().growPackage.count, 0) << choice;
  }
  EXPECT_EQ(Mails().size(), mails);
  // The key must be absent, which is stricter than finding a stored zero.
  EXPECT_FALSE(storage::KeyExists(ShopFile(), "GrowPassCount"));
  EXPECT_TRUE(Store().revenues.empty());
}

TEST_F(Paid, ReachingATenthLevelRefreshesTheThirdPassToo) {
  // Set directly to one level short, with a refresh so the passes know it. The alert that follows
  // must then come from the level-up to 210 itself.
  Levels().level = 209;
  Levels().AllRefresh();
  EXPECT_FALSE(Passes().growPackage_3.Alerting());
  ReachLevel(210);
  EXPECT_TRUE(Passes().growPackage_3.Alerting());
  EXPECT_TRUE(Passes().growPackage_2.Alerting());
  EXPECT_TRUE(game.Get("mainMenu/entries/passes/alert").active());
}

TEST_F(Paid, TheScenarioPassFollowsTheMainQuest) {
  // The quest number is written straight into the manager, so the pass needs a Refresh before it
  // sees its first step, at quest 10, as met.
  QuestManager::instance().currentMainQuest = 10;
  Passes().scenarioPass.Refresh();
  OpenPasses();
  game.Tap("shop/pages/passes/book/tabs/scenario");
  game.Tap("shop/pages/passes/book/pages/scenario/free/0");
  game.Back();
  EXPECT_EQ(Passes().scenarioPass.freeCount, 1);
  EXPECT_EQ(LastToast(), Localize("Shop_98", 10));
  EXPECT_EQ(Logged("시나리오 패스 보상").at(0).values["조건 시나리오"].AsInt(), 10);
}

TEST_F(Paid, AShopProductIsMailedAndMaterialDoublingAsksFirst) {
  const ProductInfo& starter = *ShopDB::instance().PurchaseProducts.at("starterpackage");
  const std::size_t mails = Mails().size();
  // Going to IAPManager directly skips the confirmation that belongs to the row, so the store asks
  // at once.
  IAPManager::instance().OnPurchase("starterpackage");
  Answer("complete");
  ASSERT_EQ(Mails().size(), mails + starter.giveItem.size()) << "one mail for each of its goods";
  EXPECT_EQ(Mails().back().content, starter.localizeName);
  EXPECT_EQ(Mails().back().itemCode, Code(EtcItems::마일리지));
  EXPECT_EQ(LastToast(), Localize("Shop_106"));

  ProductInfo& doubling = *ShopDB::instance().PurchaseProducts.at("material2x");
  PurchaseProduct row(GameSystem::instance().mainUI, "doubling");
  // This row is made outside the shop window, so it has to be bound to its product by hand before
  // its texts or Buy mean anything.
  row.AllInitialized(doubling);
  EXPECT_EQ(row.t_Limit.text, Localize("Shop_111"));
  row.Buy();
  EXPECT_FALSE(Store().asking()) << "the player confirms first";
  game.Tap("paidConfirm/ok");
  Answer("complete");
  // Thirty days are added to the start of the server's day, not to the moment of purchase, so the
  // end falls on midnight.
  const text::DateTime ends = ServerTimeManager::instance().GetServerTimeToday().AddDays(30);
  EXPECT_EQ(FarmingFieldManager::instance().mat2xInitTime, ends);
  EXPECT_EQ(text::DateTime::TryParse(storage::Load<std::string>(Account(), "material2xTime", "")), ends);
  EXPECT_TRUE(FarmingFieldManager::instance().material2x);
  // With the end at today plus 30, counting both today and the last day gives 31.
  EXPECT_EQ(row.t_Limit.text, Localize("Shop_112", "31")) << "the day of purchase counts too";
  // Clears the purchase count so that the limit does not stop Buy before it reaches the
  // confirmation, which Back then dismisses.
  doubling.currentLimitCount = 0;
  row.Buy();
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("paidConfirm"));
  EXPECT_FALSE(Store().asking());
}

TEST_F(Paid, TheConfirmationsCancelBuysNothingAndEachPassShowsItsTabAndItsGoods) {
  const ProductInfo& removal = *ShopDB::instance().PurchaseProducts.at("ad_removed");
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/shop");
  game.Tap("shop/tabs/convenience");
  // The path is taken from the product's own button, so the test does not depend on where the row
  // stands on the page.
  game.Tap(removal.purchaseProduct->buyButton.Path());
  ASSERT_TRUE(game.Visible("paidConfirm"));
  game.Tap("paidConfirm/cancel");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("paidConfirm"));
  EXPECT_FALSE(Store().asking());
  EXPECT_FALSE(LoadingManager::instance().on);
  // The absent key shows that cancelling stopped before anything was recorded for the account.
  EXPECT_FALSE(storage::KeyExists(Account(), "ad_removed"));

  constexpr const char* kPasses[] = {"grow1", "grow2", "grow3", "scenario"};
  game.Tap("shop/tabs/passes");
  for (const char* pass : kPasses) {
    game.Tap(fmt::format("shop/pages/passes/book/tabs/{}", pass));
    // Every pass is checked against all four pages, so exactly the chosen one may be visible.
    for (const char* other : kPasses) {
      EXPECT_EQ(Shown(fmt::format("shop/pages/passes/book/pages/{}", other)), other == pass)
          << pass << " " << other;
    }
    EXPECT_TRUE(Shown(fmt::format("shop/pages/passes/book/pages/{}/product/buy", pass))) << pass;
  }

  // A pass's magnifier turns up the goods that its purchase mails.
  game.Tap("shop/pages/passes/book/pages/scenario/product/contents");
  game.Wait(3);
  EXPECT_TRUE(Shown("contents"));
  // The popup must show one box for each item that the purchase would mail.
  EXPECT_EQ(ExchangeItemManager::instance().popup->box_Items.size(),
            static_cast<int>(Passes().scenarioPass.record.giveItem.size()));
  EXPECT_EQ(game.Text("contents/t_Box_Name"), Localize("Pass_Scenario"));
  game.Tap("contents/close");
  game.Wait(0.5);
  EXPECT_FALSE(Shown("contents"));
}

// The rows that sell a better drop rate lead to the article on drop rates, once it has an address.
TEST_F(Paid, TheDropRateButtonOpensTheArticleOnceItHasAnAddress) {
  // Looks the product up on each call, so after the restart it reaches the row that exists then.
  // The explicit return type keeps the result a reference to the real button.
  const auto button = [](const char* product) -> ui::Button& {
    return ShopDB::instance().PurchaseProducts.at(product)->purchaseProduct->dropPotionInfoButton;
  };
  EXPECT_FALSE(button("material2x").active()) << "no address is set";
  const std::string article = "https://help.example/drop-rates";
  // The address is set before the restart, so that the game comes up with it and the button can
  // appear.
  game.SetSetting("paid", "dropRateArticle", article);
  game.Restart();
  game.EnterMainScene();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/shop");
  game.Tap("shop/tabs/convenience");
  // Having an address is not enough: a row that sells no drop rate keeps the button hidden.
  EXPECT_FALSE(Shown(button("ad_removed").Path())) << "it sells no drop rate";
  game.Tap(button("material2x").Path());
  EXPECT_EQ(device::Current().browserAddress, article);
}

TEST_F(Paid, ADailyPackageComesBackWhenItsRowIsShownOnTheNextDay) {
  ProductInfo& daily = *ShopDB::instance().PurchaseProducts.at("dailypackage");
  ASSERT_EQ(daily.limitType, LimitType::일간);
  const std::string buy = daily.purchaseProduct->buyButton.Path();
  const std::string limit = daily.purchaseProduct->t_Limit.Path();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/shop");
  game.Tap("shop/tabs/packages");
  game.Tap("shop/pages/packages/tabs/character");
  // The limit text before any purchase is kept, to be compared after buying and again after the
  // new day.
  const std::string fresh = game.Text(limit);
  game.Tap(buy);
  Answer("complete");
  EXPECT_EQ(daily.currentLimitCount, 1);
  EXPECT_NE(game.Text(limit), fresh);
  // With the day's purchase used up, the press ends in a message and the store is not asked.
  game.Tap(buy);
  EXPECT_EQ(LastToast(), Localize("Shop_113"));
  EXPECT_FALSE(Store().asking());

  game.SkipClock(24 * 3600);
  // Switching to the other tab and back hides the row and shows it again, which is what makes it
  // look at the date.
  game.Tap("shop/pages/packages/tabs/recommended");
  game.Tap("shop/pages/packages/tabs/character");
  EXPECT_EQ(daily.currentLimitCount, 0) << "the row starts its day anew as it comes into sight";
  EXPECT_EQ(game.Text(limit), fresh);
  game.Tap(buy);
  EXPECT_TRUE(Store().asking());
  // Answered so that no question from the store is left open at the end.
  Answer("cancel");
}

TEST_F(Paid, WithoutTheServersDateAPaidRowKeepsItsPriceAndAPurchaseStillCounts) {
  ProductInfo& daily = *ShopDB::instance().PurchaseProducts.at("dailypackage");
  game.SkipClock(86400);
  // From here on each request for the server's time fails, so whatever follows has to work without
  // the server's date.
  game.network().On(backend::call::kServerTime).Fail(500).Always();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/shop");
  game.Tap("shop/tabs/packages");
  game.Tap("shop/pages/packages/tabs/character");
  EXPECT_EQ(game.Text(daily.purchaseProduct->buyButton.Path() + "/label"), "1,100 KRW");
  const std::size_t mails = Mails().size();
  game.Tap(daily.purchaseProduct->buyButton.Path());
  Answer("complete");
  EXPECT_EQ(Mails().size(), mails + daily.giveItem.size());
  EXPECT_EQ(daily.currentLimitCount, 1);
  // The payment total does not depend on the server's date and grows by the product's price of
  // 1,100.
  EXPECT_EQ(EventManager::instance().record.totalPay, 1'100);
  EXPECT_FALSE(LoadingManager::instance().on);
  EXPECT_THAT(Logged("누적 결제 금액 추가"), testing::SizeIs(1));
  // Loads the payment record again, so the total checked next is the stored one and not just what
  // was left in memory.
  EventManager::instance().PaymentEventDataLoad();
  EXPECT_EQ(EventManager::instance().record.totalPay, 1'100) << "and kept";
  // Another day passes on the device and the row is shown again, yet its count stays: the device's
  // clock alone does not start a new day for a paid limit.
  game.SkipClock(86400);
  game.Tap("shop/pages/packages/tabs/recommended");
  game.Tap("shop/pages/packages/tabs/character");
  EXPECT_EQ(daily.currentLimitCount, 1) << "no new day without the server's word";

  // Material doubling starts on the device's day in Korea.
  IAPManager::instance().OnPurchase("material2x");
  Answer("complete");
  EXPECT_TRUE(FarmingFieldManager::instance().material2x);
  EXPECT_EQ(FarmingFieldManager::instance().mat2xInitTime,
            ServerTimeManager::DeviceTimeInKorea().Date().AddDays(30));
}

TEST_F(Paid, CostumesAndBlessingsAreOwnedOncePaid) {
  IAPManager::instance().OnPurchase("cubeoriginbless");
  Answer("complete");
  EXPECT_TRUE(CubeOriginBlessManager::instance().cubeOriginBless);
  // The blessing is kept in the play record file, not in the shop's file or the account's.
  EXPECT_EQ(storage::Load(Data().playrecordSaveFile, "CubeOriginBless", 0), 1);
  EXPECT_EQ(LastToast(), "큐브 오리진의 축복이 적용되었습니다");

  IAPManager::instance().OnPurchase("costume_20");
  Answer("complete");
  EXPECT_TRUE(CostumeManager::instance().costumeLibrary.at("costume_20")->costumeInfo.have);
  EXPECT_EQ(LastToast(), Localize("Shop_107"));
  EXPECT_EQ(Store().revenues.size(), 2u);

  // An operator's purchases are no revenue, though they count like any other.
  const backend::Client& client = backend::Client::instance();
  // Entering the player's own nickname and account id in this list makes the account count as an
  // operator's.
  Data().gmIndates[client.nickname()] = client.accountId();
  IAPManager::instance().OnPurchase("costume_23");
  Answer("complete");
  EXPECT_TRUE(CostumeManager::instance().costumeLibrary.at("costume_23")->costumeInfo.have);
  EXPECT_EQ(Store().revenues.size(), 2u);
  // All three purchases enter the total, 77,000 together, while the revenue list stays at the two
  // made before the account became an operator's.
  EXPECT_EQ(EventManager::instance().record.totalPay, 11'000 + 33'000 + 33'000);
}

TEST_F(Paid, TheWardrobeAndTheBlessingOfferSellThroughTheStore) {
  const Costume& king = *CostumeManager::instance().costumeLibrary.at("costume_20");
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/costumes");
  // The list is pressed by position, so the name is compared first to make sure it is the costume
  // bought below.
  game.Tap("costumes/list/16");
  ASSERT_EQ(game.Text("costumes/t_Name"), king.costumeInfo.name);
  EXPECT_EQ(game.Text("costumes/krwBuy/label"), "33,000 KRW");
  game.Tap("costumes/krwBuy");
  game.Tap("confirm/ok");
  Answer("cancel");
  EXPECT_FALSE(king.costumeInfo.have);
  EXPECT_TRUE(game.Visible("costumes/krwBuy"));
  // The same purchase is tried again after the cancel, so the cancel must have left the button and
  // the costume unchanged.
  game.Tap("costumes/krwBuy");
  game.Tap("confirm/ok");
  Answer("complete");
  EXPECT_TRUE(king.costumeInfo.have);
  EXPECT_TRUE(game.Visible("costumes/equip")) << "the wardrobe redraws its buttons";
  EXPECT_FALSE(game.Visible("costumes/krwBuy"));
  EXPECT_EQ(LastToast(), Localize("Shop_107"));
  EXPECT_FALSE(LoadingManager::instance().on);
  game.Back();

  Levels().level = 100;
  // The level is set without a level-up, so AllRefresh has to tell the rest of the game, and a
  // frame passes before the offer is looked for.
  Levels().AllRefresh();
  game.Step();
  ASSERT_TRUE(game.Visible("blessing")) << "the first blessing offers itself";
  game.Tap("blessing/buy");
  Answer("complete");
  EXPECT_TRUE(CubeOriginBlessManager::instance().cubeOriginBless);
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("blessing")) << "its offer closes";
  EXPECT_TRUE(game.Visible("hud/blessings/buff"));
  // The costume at 33,000 and the blessing at 11,000, with nothing added for the cancelled
  // attempt.
  EXPECT_EQ(EventManager::instance().record.totalPay, 33'000 + 11'000);

  Relaunch();
  EXPECT_TRUE(CostumeManager::instance().costumeLibrary.at("costume_20")->costumeInfo.have);
  EXPECT_TRUE(CubeOriginBlessManager::instance().cubeOriginBless);
}

TEST_F(Paid, AFailedTrackingIsLoggedAndTheGrantStays) {
  struct Broken : device::Attribution {
    // Throws on each report of revenue, to show that an error in tracking does not reach the grant
    // made for the player.
    void TrackRevenue(const Revenue&) override { throw std::runtime_error("no network"); }
  };
  // Has to replace the tracking service before the purchase, since the revenue is reported while
  // the store's answer is handled.
  game.app().Provide<device::Attribution>(std::make_shared<Broken>());
  IAPManager::instance().OnPurchase("cubeoriginbless");
  Answer("complete");
  EXPECT_TRUE(CubeOriginBlessManager::instance().cubeOriginBless);
  EXPECT_FALSE(LoadingManager::instance().on);
  EXPECT_EQ(EventManager::instance().record.totalPay, 11'000) << "the payment total counts all the same";
  EXPECT_EQ(EventManager::instance().record.maxBuyPrice, 11'000);
  const auto logged = Logged("결제 트래킹 Exception");
  ASSERT_EQ(logged.size(), 1u);
  // The exception's own text must reach the log. The field name ends in a colon and a space, and
  // has to match exactly.
  EXPECT_EQ(logged[0].values["에러 내용 : "].AsText(), "no network");
}

// The store answers only when the test lets it.
class PaidBeforeTheStore : public Paid {
 protected:
  void SetUp() override {
    // Comes before the base SetUp, because the game started there already asks for the catalogue
    // and has to find it missing.
    Store().available.catalog = false;
    Paid::SetUp();
  }
};

TEST_F(PaidBeforeTheStore, TheSheetsPriceStandsInUntilTheStoreAnswersAndNothingCanBeBought) {
  ProductInfo& package = *ShopDB::instance().PurchaseProducts.at("starterpackage");
  // The original price is worked out from this percentage: 3,300 * 400 / 100 = 13,200. The texts
  // below rest on it.
  ASSERT_EQ(package.benefits, 400);
  const PurchaseProduct& row = *package.purchaseProduct;
  EXPECT_EQ(row.t_OriginalPrice.text, "13,200 KRW");
  EXPECT_TRUE(IAPManager::instance().catalogueFailed);

  // Without a catalogue the purchase has to end quietly: no question from the store, and no
  // loading screen left on.
  IAPManager::instance().OnPurchase("starterpackage");
  EXPECT_FALSE(Store().asking());
  EXPECT_FALSE(LoadingManager::instance().on);

  Store().available.catalog = true;
  // Loads a catalogue with the same amount in another currency, so a change in the text can only
  // come from the store's answer. The callback redraws the prices.
  device::Billing::instance().LoadCatalog({{"starterpackage", "", 3'300, "USD"}}, &IAPManager::instance(),
                                          [](bool) { IAPManager::instance().PriceRefresh(); });
  game.Step();
  EXPECT_EQ(row.t_OriginalPrice.text, "13,200 USD");
  EXPECT_EQ(row.t_Price.text, "3,300 USD");
}

TEST_F(PaidBeforeTheStore, APurchaseOfAnUnknownIdGrantsNothing) {
  Store().available.catalog = true;
  // The store is given an id that the shop's tables do not list, so the purchase completes there
  // and finds no product to grant.
  device::Billing::instance().LoadCatalog({{"nothing_here", "", 1'100}}, &IAPManager::instance(),
                                          [](bool) {});
  game.Step();
  const std::size_t mails = Mails().size();
  IAPManager::instance().OnPurchase("nothing_here");
  Answer("complete");
  EXPECT_EQ(Mails().size(), mails);
  EXPECT_FALSE(LoadingManager::instance().on);
  // An unknown product has no price in the shop either, so nothing is added to the payment total.
  EXPECT_EQ(EventManager::instance().record.totalPay, 0);
}

// Adds the ad rows and a way to run the device in another time zone, for locks that are stored in
// Korea time.
class AdRows : public Paid {
 protected:
  static AdProduct& Row() { return *AdProducts::instance().rows.at(0); }

  // The device's time zone, for as long as it lives.
  class DeviceZone {
   public:
    explicit DeviceZone(const char* zone) {
      // The old value is copied at once, because the pointer from getenv may no longer be valid
      // after setenv. It is null when the variable is not set, and old_ then stays empty.
      if (const char* old = std::getenv("TZ")) old_ = old;
      setenv("TZ", zone, 1);
      // The C library reads the variable again only when told to, so the change is followed by
      // tzset here and in the destructor.
      tzset();
    }
    // Puts the process back as it was, so later tests do not run in the borrowed zone.
    ~DeviceZone() {
      if (old_) {
        setenv("TZ", old_->c_str(), 1);
      } else {
        unsetenv("TZ");
      }
      tzset();
    }

   private:
    // Empty means that the variable was not set at all, which is different from being set to an
    // empty string; the destructor removes it in the first case.
    std::optional<std::string> old_;
  };
};

TEST_F(AdRows, ARewardLocksTheRowForItsTimeOnEveryCharacter) {
  AdProduct& row = Row();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/shop");
  game.Tap("shop/tabs/free");
  EXPECT_TRUE(game.Visible("shop/pages/free/rows/0/buy"));
  const std::int64_t before = InventoryManager::instance().GetEtcItemCount(row.terms.give_Item.type);
  game.Tap("shop/pages/free/rows/0/buy");
  // Leaving the video early is tried first, so the item count noted above has to hold through it.
  Answer("cancel");
  EXPECT_EQ(InventoryManager::instance().GetEtcItemCount(row.terms.give_Item.type), before);
  EXPECT_TRUE(game.Visible("shop/pages/free/rows/0/buy")) << "a video left early changes nothing";
  game.Tap("shop/pages/free/rows/0/buy");
  Answer("complete");
  EXPECT_EQ(InventoryManager::instance().GetEtcItemCount(row.terms.give_Item.type),
            before + row.terms.give_Item.count);
  EXPECT_EQ(LastToast(), Localize("Shop_100"));
  EXPECT_TRUE(row.lockButton.active());
  EXPECT_FALSE(row.buyButton.active());
  const auto logged = Logged("광고 보상");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].values["아이템 이름 : "].AsText(), std::string(NameOf(row.terms.give_Item.type)));

  EXPECT_TRUE(game.Visible("shop/pages/free/rows/0/lock/t_Time"));
  // Calls the row directly, since its button is hidden while the lock shows and could not be
  // pressed.
  row.BuyButton();
  EXPECT_FALSE(Store().asking()) << "a locked row does nothing";

  // Stored in Korea time, and read back as it stands on a device set to another zone.
  const std::string stored = storage::Load<std::string>(Account(), row.terms.saveKey, "");
  // A named object keeps the zone until the test ends; a temporary would restore the old one on
  // the same line.
  const DeviceZone zone("America/Los_Angeles");
  game.CreateCharacter(1);
  game.EnterMainScene(0, 1);
  // Makes sure that the zone really took effect. Los Angeles is 16 or 17 hours behind Korea, so
  // the hours must differ, or the next check would prove nothing.
  EXPECT_NE(ServerTimeManager::DeviceLocalTime().Hour(), ServerTimeManager::DeviceTimeInKorea().Hour());
  // The second character finds the same moment, read back without any shift for the device's zone.
  EXPECT_EQ(Row().buyTime, text::DateTime::Parse(stored));
  EXPECT_TRUE(Row().lockButton.active());
}

TEST_F(AdRows, TheCountdownShowsOneSecondLessAndEndsByItself) {
  AdProduct& row = Row();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/shop");
  game.Tap("shop/tabs/free");
  // The lock ends at buyTime plus lockTime, so this leaves 600.5 seconds. The text drops the
  // fraction and shows one second less: 600 - 1 = 599, or 00:09:59. The half second keeps the
  // checks away from the edge of a second.
  row.buyTime = ServerTimeManager::DeviceTimeInKorea().AddSeconds(600.5 - row.terms.lockTime);
  row.TimeRefresh();
  EXPECT_EQ(row.t_Time.text, "00:09:59");
  game.Wait(1);
  EXPECT_EQ(row.t_Time.text, "00:09:58");
  // If the refresh started a second countdown beside the first, the text would fall by two in the
  // next second instead of one.
  row.TimeRefresh();
  game.Wait(1.01);
  EXPECT_EQ(row.t_Time.text, "00:09:57") << "a refresh replaces the countdown instead of adding one";

  // Coming into sight again, it counts from the stored moment.
  game.Tap("shop/tabs/packages");
  // Changed while the row is out of sight and without a refresh, so the right text can only come
  // from the row reading the moment again when shown. 300.5 seconds left gives 299, or 00:04:59.
  row.buyTime = ServerTimeManager::DeviceTimeInKorea().AddSeconds(300.5 - row.terms.lockTime);
  game.Tap("shop/tabs/free");
  EXPECT_EQ(game.Text("shop/pages/free/rows/0/lock/t_Time"), "00:04:59");
  game.Wait(1.01);
  EXPECT_EQ(row.t_Time.text, "00:04:58");
  game.Tap("shop/tabs/packages");
  // An empty time lies so far back that any lock has run out, so the row opens when it is shown.
  row.buyTime = {};
  game.Tap("shop/tabs/free");
  EXPECT_TRUE(game.Visible("shop/pages/free/rows/0/buy"));
  EXPECT_FALSE(game.Visible("shop/pages/free/rows/0/lock"));
  row.buyTime = ServerTimeManager::DeviceTimeInKorea().AddSeconds(2.5 - row.terms.lockTime);
  row.TimeRefresh();
  EXPECT_EQ(row.t_Time.text, "00:00:01");
  // Waits past the 2.5 seconds left without calling a refresh, so the countdown itself has to swap
  // the lock for the buy button.
  game.Wait(3.1);
  EXPECT_TRUE(row.buyButton.active());
  EXPECT_FALSE(row.lockButton.active());
}

TEST_F(AdRows, AnAdWatchedWhileTheServersClockIsLostStillLocksItsRowAndCounts) {
  DailyMissionData& freeShop =
      DailyMissionDB::instance().dailymissions.at(Code(DailyMissionType::무료상점이용));
  // A count for a mission above the character's level is ignored, so the limit is lifted to let
  // this one through.
  freeShop.limitLevel = 0;
  AdProduct& row = Row();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/shop");
  game.Tap("shop/tabs/free");
  const std::int64_t before = InventoryManager::instance().GetEtcItemCount(row.terms.give_Item.type);
  game.Tap("shop/pages/free/rows/0/buy");
  // Does by hand what Answer does, because the server's time has to fail after the video has begun
  // and before it is completed.
  game.WaitUntil([] { return Store().asking(); }, 5);
  game.network().On(backend::call::kServerTime).Fail(500).Always();
  game.Tap("standIn/complete");
  game.Step(2);
  EXPECT_EQ(InventoryManager::instance().GetEtcItemCount(row.terms.give_Item.type),
            before + row.terms.give_Item.count);
  EXPECT_TRUE(row.lockButton.active());
  EXPECT_FALSE(row.buyButton.active());
  // The lock has to be saved even without the server's time, or the row would be open again after
  // a restart.
  EXPECT_TRUE(storage::KeyExists(Account(), row.terms.saveKey));
  EXPECT_EQ(freeShop.value, 1);
}

TEST_F(AdRows, ARowWithoutACoolDownIsOpenRightAfterItsReward) {
  // The row is given a lock time of 0 and its own save key, so it does not touch the locks of the
  // shop's rows.
  AdProduct& row = ShopManager::instance().adContents.Add<AdProduct>(
      AdProduct::Terms{"adNoWait", {EtcItems::다이아, 5}, 0, "AdProductNoWaitTime"});
  row.Init();
  const std::int64_t diamonds = Held(Goods::Diamond);
  // Pays the reward directly, with no video, since only the state of the row afterwards matters
  // here.
  row.RewardProvide();
  game.Step();
  EXPECT_EQ(Held(Goods::Diamond), diamonds + 5);
  EXPECT_TRUE(row.buyButton.active());
  EXPECT_FALSE(row.lockButton.active());
}

TEST_F(AdRows, AnAccountWithoutAdsIsRewardedAtOnceAndTheRowLocksAllTheSame) {
  // The removal is bought like any paid row, after its confirmation, and counted for the account.
  const ProductInfo& removal = *ShopDB::instance().PurchaseProducts.at("ad_removed");
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/shop");
  game.Tap("shop/tabs/convenience");
  game.Tap(removal.purchaseProduct->buyButton.Path());
  ASSERT_TRUE(game.Visible("paidConfirm"));
  game.Tap("paidConfirm/ok");
  Answer("complete");
  EXPECT_EQ(storage::Load(Account(), "ad_removed", 0), 1);
  EXPECT_EQ(LastToast(), Localize("Shop_106"));
  AdProduct& row = *AdProducts::instance().rows.at(1);
  const std::int64_t before = InventoryManager::instance().GetEtcItemCount(row.terms.give_Item.type);
  // With the removal owned, the press pays within the same call, so there is no store question to
  // answer and no frame to wait for.
  row.BuyButton();
  EXPECT_FALSE(Store().asking());
  EXPECT_EQ(InventoryManager::instance().GetEtcItemCount(row.terms.give_Item.type),
            before + row.terms.give_Item.count);
  // Skipping the video does not skip the wait: the row locks as it does after a watched one.
  EXPECT_TRUE(row.lockButton.active());
}

}  // namespace
}  // namespace game
