/*
 * These tests drive the shop and the token exchange through the game's own widgets, then compare
 * balances, labels, records and stored values. A purchase runs from a row's buy button to the
 * keypad, then to the confirmation, and only there are goods and money exchanged. The product
 * records are shared, live objects: a test may change a count, gate or goods list in place, and
 * the row shows it once redrawn. Ends of periods and gates are tested when a row is shown, so many
 * tests switch to another tab and back. The exchange reuses the shop's keypad and confirmation but
 * has counters, pages and alert dots of its own.
 */
#include <fmt/ranges.h>

#include "game/characters/level/level_system.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/reveal/reward_reveal.h"
#include "game/progression/mail/post_manager.h"
#include "game/progression/shop/basic_product.h"
#include "game/progression/shop/exchange_item_manager.h"
#include "game/progression/shop/exchange_manager.h"
#include "game/progression/shop/purchase_product.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/shop/shop_rules.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/tables/shop/shop_db.h"
#include "platform/engine/camera.h"
#include "platform/storage/storage.h"
#include "support/misc_item_test.h"

namespace game {
namespace {

using enum EtcItems;
using text::DateTime;

// The reset is the first day after the current period, so it is later than today even on a
// period's first day: Monday 28 December gives Monday 4 January, not the same day. A lifetime
// limit has no end and gives a default DateTime.
TEST(ShopRules, PeriodsEndAtTheNextDayWeekOrMonth) {
  struct Case {
    LimitType type;
    DateTime today, reset;
  };
  const Case cases[] = {
      {LimitType::일간, {2026, 12, 31}, {2027, 1, 1}},
      // A week runs from Monday to Sunday.
      {LimitType::주간, {2026, 12, 27}, {2026, 12, 28}},  // a Sunday
      {LimitType::주간, {2026, 12, 28}, {2027, 1, 4}},    // a Monday
      {LimitType::주간, {2026, 12, 31}, {2027, 1, 4}},
      {LimitType::월간, {2027, 1, 31}, {2027, 2, 1}},
      {LimitType::월간, {2026, 12, 1}, {2027, 1, 1}},
      {LimitType::평생, {2026, 12, 1}, {}},
  };
  for (const Case& example : cases) {
    EXPECT_EQ(NextReset(example.type, example.today), example.reset)
        << NameOf(example.type) << " " << example.today.ToStored();
  }
}

// The rows fit gold × (1 + mainQuest / 10) × (1 + level / 100). Worked out exactly, the first
// would be 1000 × 1.7 × 1.33 = 2261 and the second 100000 × 3.5 × 2.2 = 770000. Single precision
// lands just below both, and cutting the fraction leaves 2260 and 769999. Double precision or
// rounding would change the amounts paid.
TEST(ShopRules, GoldIsWorkedOutInSinglePrecisionAndCut) {
  struct Case {
    int gold, mainQuest, level;
    std::int64_t perUnit;
  };
  const Case cases[] = {{1000, 7, 33, 2260}, {100000, 25, 120, 769999}, {10000, 0, 1, 10100}};
  for (const Case& example : cases) {
    EXPECT_EQ(TruncateGold(GoldPerUnit(example.gold, example.mainQuest, example.level)), example.perUnit)
        << example.gold;
  }
  // Infinity has no 64-bit counterpart, and C++ leaves a plain conversion of it undefined, so the
  // result is pinned here: the lowest value, not a saturated highest one.
  EXPECT_EQ(TruncateGold(std::numeric_limits<float>::infinity()), std::numeric_limits<std::int64_t>::min());
}

class Shop : public support::MiscItemTest {
 protected:
  static ShopManager& shop() { return ShopManager::instance(); }
  // Hands out the live record, so a test can set its count or goods directly. The key must be in
  // the table, because the iterator is dereferenced without a check.
  static ProductInfo& Product(std::string_view key) {
    return *ShopDB::instance().PurchaseProducts.find(key)->second;
  }
  // The record points at the row that draws it, which is how a product key leads to a widget path.
  static BasicProduct& RowOf(std::string_view key) { return *Product(key).product; }
  static std::string Path(std::string_view key, std::string_view widget) {
    return RowOf(key).Path() + "/" + std::string(widget);
  }

  void OpenAt(std::string_view tab) {
    OpenFromMenu("shop");
    game.Tap(fmt::format("shop/tabs/{}", tab));
  }
  // Taps the row's buy button, types the quantity and confirms.
  void BuyAt(std::string_view key, int quantity) {
    game.Tap(Path(key, "buy"));
    // The keypad opens at 1 and digits are appended, so without this clearing key a typed 3 would
    // read as 13 before being cut to the maximum.
    game.Tap("shopKeypad/keypad/key/15");
    // Digits are pressed from the highest place down, and subtracting '0' turns each character
    // into the number of its key.
    for (char digit : std::to_string(quantity))
      game.Tap(fmt::format("shopKeypad/keypad/key/{}", digit - '0'));
    game.Tap("shopKeypad/buy");
    game.Tap("shopConfirm/ok");
  }

  // 스킬포인트 10 for 200 diamonds, five a day; 골드 10000 for 50 diamonds; a key of the Illusion barrier.
  static constexpr std::string_view kSkillPoints = "shop_1_2_10", kGold = "shop_1_0_10000",
                                    kKey = "shop_1_123_1", kBestEggs = "shop_1_102_1";
};

// Three units are bought at 200 diamonds for 10 points each: 1000 - 600 leaves 400 diamonds, and
// 30 points are added. The label counts down what is left, from 5/5 to 2/5, while the record and
// the save file count up what was bought, to 3.
TEST_F(Shop, ACurrencyProductIsBoughtThroughTheKeypadAndTheConfirmation) {
  Give(다이아, 1000);
  const std::int64_t points = Held(스킬포인트);
  OpenAt("convenience");
  EXPECT_EQ(game.Text(Path(kSkillPoints, "t_Limit")), Localize("Exchange_13") + "5/5");
  BuyAt(kSkillPoints, 3);
  EXPECT_EQ(LastToast(), Localize("Shop_119"));
  EXPECT_EQ(Held(다이아), 400);
  EXPECT_EQ(Held(스킬포인트), points + 30);
  EXPECT_EQ(game.Text(Path(kSkillPoints, "t_Limit")), Localize("Exchange_13") + "2/5");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("shopKeypad"));
  EXPECT_FALSE(game.Visible("shopConfirm"));

  // The count and its period are the character's, and last.
  const DataManager& data = DataManager::instance();
  EXPECT_EQ(storage::Load(data.shopSaveFile, kSkillPoints, 0), 3);
  EXPECT_TRUE(storage::KeyExists(data.shopSaveFile, std::string(kSkillPoints) + "_Time"));
  EXPECT_FALSE(storage::KeyExists(data.familySaveFile, kSkillPoints));
  const auto logged = Logged("상점 이용");
  // An assertion rather than an expectation, since the lines below index the first entry.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].values["구매 아이템"], Product(kSkillPoints).name + " 3개");
  // The log carries the total paid, 3 × 200, not the price of one.
  EXPECT_EQ(logged[0].values["사용 재화"], "600 다이아");

  game.Back();
  EXPECT_FALSE(shop().IsOpen());
  // Nothing in the test saves by hand before this, so the count read afterwards must have been
  // stored by the purchase itself.
  CrashAndReturn();
  EXPECT_EQ(Product(kSkillPoints).currentLimitCount, 3);
}

// A row's tile and the keypad's show the item sold, over the shop.
TEST_F(Shop, ARowsTileAndTheKeypadsShowTheItemSold) {
  Give(다이아, 1000);
  OpenAt("convenience");
  const std::string& sold =
      EtcItemDB::instance().etcItems_info.at(Code(Product(kSkillPoints).giveItem.front().type)).name;
  for (const std::string& tile : {Path(kSkillPoints, "item"), std::string("shopKeypad/item")}) {
    // The keypad's tile can be tapped only once the keypad is open, so the second round opens it
    // first. The shop stays open from the first round.
    if (tile.starts_with("shopKeypad")) game.Tap(Path(kSkillPoints, "buy"));
    game.Tap(tile);
    ASSERT_TRUE(game.Visible("miscOverlay")) << tile;
    EXPECT_EQ(game.Text("miscOverlay/card/t_ItemName"), sold) << tile;
    game.Tap("miscOverlay/close");
    game.Wait(0.5);
    EXPECT_TRUE(shop().IsOpen()) << tile;
  }
}

TEST_F(Shop, TheKeypadOffersWhatIsAffordableLeftAndNoMoreThanAThousand) {
  OpenAt("convenience");
  Give(다이아, 2000);
  // With 2 of 5 used, 3 are left, although 2000 diamonds would pay for 10. The smaller number
  // becomes the maximum.
  Product(kSkillPoints).currentLimitCount = 2;
  game.Tap(Path(kSkillPoints, "buy"));
  game.Tap("shopKeypad/keypad/key/17");
  EXPECT_EQ(shop().countPad.number(), 3);
  // Typing past the maximum stops at it.
  game.Tap("shopKeypad/keypad/key/9");
  game.Tap("shopKeypad/keypad/key/9");
  EXPECT_EQ(shop().countPad.number(), 3);
  game.Back();

  // At 50 diamonds each, the balance now pays for more than 3000 units, so the cap on one purchase
  // decides: 1000 units, priced at 50,000.
  Give(다이아, 150'000);
  game.Tap("shop/tabs/gold");
  game.Tap(Path(kGold, "buy"));
  EXPECT_EQ(shop().maxValue, ShopManager::kMostAtOnce);
  game.Tap("shopKeypad/keypad/key/17");
  EXPECT_EQ(game.Text("shopKeypad/price"), "50,000");
}

TEST_F(Shop, EachKeyOfTheKeypadSetsTheQuantityWithinItsMaximum) {
  constexpr std::string_view kScrolls = "shop_0_31_1";  // 500 gold each, no limit
  // Tops the gold up to exactly 25,000, whatever the character starts with. This works only while
  // the starting gold is not above that sum.
  Give(골드, 50 * 500 - Held(골드));
  // Every press is applied to the current number and then held between 0 and 50. Keys 15, 1, 0
  // give 0, 1, 10. Keys 17, 16 go to the maximum and then drop the last digit, 50 to 5. Keys 2, 3
  // append to the opening 1: 12, then 123 cut to 50. Key 12 pressed five times gives 11, 21, 31,
  // 41 and then 50 instead of 51.
  struct Case {
    std::vector<int> keys;
    int quantity;
  };
  // The keypad opens at 1, and 50 are affordable.
  const Case cases[] = {
      {{15, 9}, 9},     {{15, 9, 9}, 50},   {{15, 9, 9, 9}, 50},
      {{15, 0}, 0},     {{15, 1, 0}, 10},   {{10}, 0},
      {{10, 10}, 0},    {{11}, 2},          {{17, 11}, 50},
      {{12}, 11},       {{15, 13}, 50},     {{13}, 50},
      {{14}, 50},       {{17}, 50},         {{17, 16}, 5},
      {{15, 4, 16}, 0}, {{2, 3, 4, 5}, 50}, {{12, 12, 12, 12, 12}, 50},
  };
  OpenAt("convenience");
  for (const Case& example : cases) {
    // Opening the keypad anew for each case puts the quantity back to 1; otherwise one case's
    // number would carry over into the next.
    game.Tap(Path(kScrolls, "buy"));
    ASSERT_TRUE(shop().IsKeypadOpen());
    for (int key : example.keys) game.Tap(fmt::format("shopKeypad/keypad/key/{}", key));
    const std::string keys = fmt::format("{}", fmt::join(example.keys, " "));
    EXPECT_EQ(shop().countPad.number(), example.quantity) << keys;
    EXPECT_EQ(game.Text("shopKeypad/price"), GameSystem::Comma_Set(500.0 * example.quantity)) << keys;
    // The slider has to follow the keys, not only the other way round, or the two would disagree
    // on the quantity.
    EXPECT_EQ(game.Get<ui::Slider>("shopKeypad/keypad/slider").value(), example.quantity) << keys;
    // Its own close button ends it, and buys nothing.
    game.Tap("shopKeypad/close");
    EXPECT_FALSE(shop().IsKeypadOpen()) << keys;
    EXPECT_FALSE(shop().currentProduct) << keys;
  }
  // Checked after all the cases, so one sum covers every opening and closing of the keypad.
  EXPECT_EQ(Held(골드), 50 * 500);

  // The confirmation's cancel goes back to the keypad.
  game.Tap(Path(kScrolls, "buy"));
  game.Tap("shopKeypad/buy");
  ASSERT_TRUE(shop().IsConfirmOpen());
  game.Tap("shopConfirm/cancel");
  EXPECT_FALSE(shop().IsConfirmOpen());
  EXPECT_TRUE(shop().IsKeypadOpen());
  EXPECT_EQ(Held(골드), 50 * 500);
}

TEST_F(Shop, EachTabShowsItsOwnPage) {
  constexpr const char* kTabs[] = {"packages", "diamonds",  "gold", "convenience", "pets",  "passes",
                                   "battle",   "equipment", "free", "mileage",     "guild", "arena"};
  OpenFromMenu("shop");
  for (const char* tab : kTabs) {
    game.Tap(fmt::format("shop/tabs/{}", tab));
    // Both loops walk the same array, so comparing the pointers is enough to tell whether the two
    // tabs are the same. Each tab is held against all twelve pages, which also catches an old page
    // left showing.
    for (const char* other : kTabs)
      EXPECT_EQ(game.Visible(fmt::format("shop/pages/{}", other)), other == tab) << tab << " " << other;
  }
  // The balances above follow what the tab sells for.
  EXPECT_TRUE(game.Visible("shop/arenaPoint"));
  EXPECT_FALSE(game.Visible("shop/guildToken"));
  game.Tap("shop/tabs/guild");
  EXPECT_TRUE(game.Visible("shop/guildToken"));
  EXPECT_FALSE(game.Visible("shop/mileage"));

  constexpr const char* kPackageTabs[] = {"recommended", "character", "pets", "equipment"};
  game.Tap("shop/tabs/packages");
  // The packages page has a second row of tabs inside it, tested in the same way as the outer one.
  for (const char* tab : kPackageTabs) {
    game.Tap(fmt::format("shop/pages/packages/tabs/{}", tab));
    for (const char* other : kPackageTabs) {
      EXPECT_EQ(game.Visible(fmt::format("shop/pages/packages/{}", other)), other == tab)
          << tab << " " << other;
    }
  }
  game.Tap("shop/close");
  game.Wait(0.5);
  EXPECT_FALSE(shop().IsOpen());
  EXPECT_FALSE(game.Visible("shop"));
}

TEST_F(Shop, ABalanceAboveLeadsToTheTabThatSellsItOrNowhere) {
  struct Case {
    const char* tab;  // where the balance shows
    const char* balance;
    const char* page;  // where it leads
  };
  // Where the page equals the tab, the tap must change nothing: mileage tapped on the convenience
  // tab stays on convenience. Gold and diamonds lead to the tabs of the same name.
  const Case cases[] = {{"convenience", "gold", "gold"},           {"convenience", "diamonds", "diamonds"},
                        {"convenience", "mileage", "convenience"}, {"guild", "guildToken", "guild"},
                        {"guild", "guildOrders", "guild"},         {"arena", "arenaPoint", "arena"}};
  OpenFromMenu("shop");
  for (const Case& example : cases) {
    game.Tap(fmt::format("shop/tabs/{}", example.tab));
    game.Tap(fmt::format("shop/{}", example.balance));
    EXPECT_TRUE(game.Visible(fmt::format("shop/pages/{}", example.page))) << example.balance;
    EXPECT_TRUE(shop().IsOpen()) << example.balance;
    // Following a balance adds no entry to the back stack, so a single press of the back key still
    // closes the shop.
    EXPECT_EQ(BackStack::Count(), 1) << example.balance;
  }
}

TEST_F(Shop, ARowOfTwoGoodsShowsBothAndGrantsOnlyTheFirst) {
  ProductInfo& product = Product(kSkillPoints);
  product.giveItem.push_back({골드상자, 5});
  // The row builds its lines from the record when initialized, so it has to be initialized again
  // after the goods change.
  RowOf(kSkillPoints).Initialized(product);
  Give(다이아, 1000);
  const std::int64_t points = Held(스킬포인트), boxes = Held(골드상자);
  OpenAt("convenience");
  // Lines are counted from zero, so this is the second of the two goods.
  EXPECT_TRUE(game.Visible(Path(kSkillPoints, "lines/1")));
  BuyAt(kSkillPoints, 2);
  // Two units of 10 points each arrive, while the boxes stay as they were even though the row
  // shows them.
  EXPECT_EQ(Held(스킬포인트), points + 20);
  EXPECT_EQ(Held(골드상자), boxes);
}

TEST_F(Shop, AGoldPriceIsShortenedOnlyWhileTheSliderMoves) {
  constexpr std::string_view kScrolls = "shop_0_31_1";  // 500 gold each
  // The shortened text below depends on this number style, so the test stops here if it differs.
  ASSERT_EQ(engine::Use<NumberStyle>().numberContractionLevel, 1);
  Give(골드, 10'000'000);
  OpenAt("convenience");
  EXPECT_EQ(game.Text(Path(kScrolls, "price")), "500");
  game.Tap(Path(kScrolls, "buy"));
  // The gold would pay for at least 20,000 scrolls, so the cap of 1000 applies: 1000 × 500 =
  // 500,000.
  game.Tap("shopKeypad/keypad/key/17");
  EXPECT_EQ(game.Text("shopKeypad/price"), "500,000");
  // Sliding to 600 shows 300,000 in its short form. The key pressed next makes it 601 and brings
  // back the full form, 300,500, which the confirmation repeats.
  game.Slide("shopKeypad/keypad/slider", 600);
  EXPECT_EQ(game.Text("shopKeypad/price"), GameSystem::TranslateNumber(300'000));
  EXPECT_NE(game.Text("shopKeypad/price"), "300,000");
  game.Tap("shopKeypad/keypad/key/11");
  EXPECT_EQ(game.Text("shopKeypad/price"), "300,500");
  game.Tap("shopKeypad/buy");
  EXPECT_EQ(game.Text("shopConfirm/price"), "300,500");
}

TEST_F(Shop, RefusalsTakeAndGiveNothing) {
  OpenAt("convenience");
  // Too poor for one.
  game.Tap(Path(kSkillPoints, "buy"));
  EXPECT_EQ(LastToast(), Localize("Shop_114", Row(다이아).name));
  EXPECT_FALSE(game.Visible("shopKeypad"));

  // A quantity of none.
  Give(다이아, 1000);
  game.Tap(Path(kSkillPoints, "buy"));
  game.Tap("shopKeypad/keypad/key/15");
  // A quantity of zero is refused here and not on the keys, and the keypad stays open: the next
  // tap raises that same zero to 1.
  game.Tap("shopKeypad/buy");
  EXPECT_EQ(LastToast(), Localize("Shop_118"));

  // The diamonds went elsewhere between the question and the answer.
  game.Tap("shopKeypad/keypad/key/11");
  game.Tap("shopKeypad/buy");
  // Leaves 100 diamonds, less than the price of one unit, while the confirmation is already open.
  // The balance therefore has to be tested again on the final tap, or the purchase would go
  // through unpaid.
  bag().EtcItem_Decerease(다이아, 900, true);
  game.Tap("shopConfirm/ok");
  EXPECT_EQ(LastToast(), Localize("Shop_114", Row(다이아).name));
  EXPECT_FALSE(shop().IsKeypadOpen());
  EXPECT_FALSE(shop().IsConfirmOpen());
  EXPECT_EQ(Held(다이아), 100);
  // A refused purchase must not use up the daily limit either.
  EXPECT_EQ(Product(kSkillPoints).currentLimitCount, 0);

  // The limit is reached.
  Product(kSkillPoints).currentLimitCount = 5;
  game.Tap(Path(kSkillPoints, "buy"));
  EXPECT_EQ(LastToast(), Localize("Shop_105"));
  EXPECT_FALSE(game.Visible("shopKeypad"));

  // Keys of the Illusion barrier stop at 30.
  Give(다이아, 1000);
  game.Tap("shop/tabs/battle");
  // Gives just enough keys to hold 30, so that the row refuses before the keypad opens.
  Give(그림자전장열쇠, 30 - Held(그림자전장열쇠));
  game.Tap(Path(kKey, "buy"));
  EXPECT_EQ(LastToast(), Localize("Shop_104"));
  bag().EtcItem_Decerease(그림자전장열쇠, 1, true);
  game.Tap(Path(kKey, "buy"));
  // With 29 held there is room for one, but the keypad lets the number go to 2. The check on its
  // buy button refuses the resulting 31, and the message names the 29 already held.
  game.Tap("shopKeypad/keypad/key/11");
  game.Tap("shopKeypad/buy");
  EXPECT_EQ(LastToast(), Localize("Shop_116", 29));
  EXPECT_FALSE(game.Visible("shopConfirm"));
  EXPECT_EQ(Held(그림자전장열쇠), 29);
}

TEST_F(Shop, APeriodThatIsOverStartsAnewWhenItsRowIsShown) {
  Give(다이아, 1000);
  OpenAt("convenience");
  BuyAt(kSkillPoints, 1);
  ProductInfo& product = Product(kSkillPoints);
  // Copied by value, because the record's own end moves during the test and later ends are
  // measured from this one.
  const DateTime firstReset = product.initTime;
  EXPECT_EQ(product.currentLimitCount, 1);

  game.SkipClock(3 * 86400);
  // Not yet shown again.
  EXPECT_EQ(product.currentLimitCount, 1);
  // Leaving the tab and coming back shows the row again, and that is what tests its period.
  game.Tap("shop/tabs/gold");
  game.Tap("shop/tabs/convenience");
  EXPECT_EQ(product.currentLimitCount, 0);
  // The new end is counted from the current day, so three days skipped move it by three days in
  // one step.
  EXPECT_EQ(product.initTime, firstReset.AddDays(3));
  EXPECT_EQ(game.Text(Path(kSkillPoints, "t_Limit")), Localize("Exchange_13") + "5/5");
  const DataManager& data = DataManager::instance();
  EXPECT_EQ(storage::Load(data.shopSaveFile, product.TimeSaveKey(), DateTime()), product.initTime);

  // A row with no purchases keeps its old end until the next purchase, which moves it first.
  game.SkipClock(2 * 86400);
  game.Tap("shop/tabs/gold");
  game.Tap("shop/tabs/convenience");
  EXPECT_EQ(product.initTime, firstReset.AddDays(3));
  BuyAt(kSkillPoints, 2);
  // The period has to move before the purchase is counted. In the other order, starting the period
  // anew would wipe out the two units just bought.
  EXPECT_EQ(product.currentLimitCount, 2);
  EXPECT_EQ(product.initTime, firstReset.AddDays(5));
}

TEST_F(Shop, AnAccountCountIsSharedAndACharacterCountIsNot) {
  ProductInfo& product = Product(kSkillPoints);
  // This flag decides both where the count is stored and which words stand before it on the label.
  product.isAccount = true;
  product.currentLimitCount = 4;
  product.LimitCountSave();
  const DataManager& data = DataManager::instance();
  EXPECT_EQ(storage::Load(data.familySaveFile, kSkillPoints, 0), 4);
  EXPECT_FALSE(storage::KeyExists(data.shopSaveFile, kSkillPoints));
  // The label is read without the shop having been opened, so saving the count must also redraw
  // the row: 5 - 4 leaves 1.
  EXPECT_EQ(RowOf(kSkillPoints).t_Limit.text, Localize("Exchange_30") + "1/5");

  ProductInfo& gold = Product(kGold);
  gold.currentLimitCount = 2;
  gold.LimitCountSave();
  // Enters as another character: the account's count of 4 comes along, while the gold count of 2
  // stays behind.
  game.EnterMainScene(0, 1);
  EXPECT_EQ(Product(kSkillPoints).currentLimitCount, 4);
  EXPECT_EQ(Product(kGold).currentLimitCount, 0);
}

TEST_F(Shop, AGateCoversItsRowAndTakesItsTaps) {
  Give(다이아, 5000);
  OpenAt("pets");
  // Without a level below the gate the checks that follow would prove nothing, so the test stops
  // here if that changes.
  ASSERT_LT(LevelSystem::instance().level, Product(kBestEggs).levelLimit);
  EXPECT_TRUE(game.Visible(Path(kBestEggs, "levelLock")));
  EXPECT_EQ(game.Text(Path(kBestEggs, "levelLock/t_Level")), Localize("Shop_102", 50));
  EXPECT_FALSE(game.Reachable(Path(kBestEggs, "buy")));
  game.Tap(Path(kBestEggs, "levelLock"));
  EXPECT_FALSE(game.Visible("shopKeypad")) << "a tap on the cover buys nothing";

  // The gate is tested again whenever the row is shown.
  game.Tap("shop/tabs/gold");
  // Setting the level does not redraw the row by itself; the lock goes when the tab is shown
  // again.
  LevelSystem::instance().level = 50;
  game.Tap("shop/tabs/pets");
  EXPECT_FALSE(game.Visible(Path(kBestEggs, "levelLock")));
  game.Tap(Path(kBestEggs, "buy"));
  EXPECT_TRUE(game.Visible("shopKeypad"));
  game.Back();

  // The guild's rows wait for the guild's level.
  game.Tap("shop/tabs/guild");
  // The reference cast throws if the first entry of this list is another kind of row, which ends
  // the test at once.
  const BasicProduct& guildRow = dynamic_cast<const BasicProduct&>((*shop().productContents.at(7))[0]);
  EXPECT_TRUE(guildRow.guildLevelLock.visible());
  EXPECT_FALSE(game.Reachable(guildRow.buyButton.Path()));
  game.Tap(guildRow.guildLevelLock.Path());
  EXPECT_FALSE(game.Visible("shopKeypad"));
  MyGuildManager::instance().myGuildLevel = 10;
  game.Tap("shop/tabs/gold");
  game.Tap("shop/tabs/guild");
  EXPECT_FALSE(guildRow.guildLevelLock.visible());
}

TEST_F(Shop, WithoutTheServersDateARowKeepsItsCountAndStillDrawsItsGate) {
  constexpr std::string_view kJerathBox = "shop_1_122_1";
  ProductInfo& product = Product(kJerathBox);
  ASSERT_GT(product.levelLimit, LevelSystem::instance().level);
  product.currentLimitCount = 3;
  // An end long past means the period is over by any date, so only the missing server time can
  // keep the count at 3.
  product.initTime = DateTime(2020, 1, 1);
  game.SkipClock(86400);
  game.network().On(backend::call::kServerTime).Fail(500);
  OpenAt("equipment");
  EXPECT_EQ(product.currentLimitCount, 3);
  EXPECT_TRUE(game.Visible(Path(kJerathBox, "levelLock")));
  EXPECT_FALSE(game.Reachable(Path(kJerathBox, "buy")));

  // Nor is a limited product bought: the purchase says so, takes nothing and closes its windows.
  Give(다이아, 1000);
  game.Tap("shop/tabs/convenience");
  // The failure is set up again so that the purchase's own request for the time meets it.
  game.network().On(backend::call::kServerTime).Fail(500);
  BuyAt(kSkillPoints, 2);
  EXPECT_EQ(LastToast(), Localize("Data_4"));
  EXPECT_EQ(Held(다이아), 1000);
  EXPECT_EQ(Product(kSkillPoints).currentLimitCount, 0);
  EXPECT_FALSE(shop().IsKeypadOpen());
  EXPECT_FALSE(shop().IsConfirmOpen());
}

TEST_F(Shop, AnOpeningWaitsForTheStoreUntilItsCatalogueHasFailed) {
  // Puts the shop back into the state of a catalogue still on its way, so the opening is
  // remembered in initWaiting instead of being carried out.
  shop().catalogue = ShopManager::Catalogue::Loading;
  OpenFromMenu("shop");
  EXPECT_FALSE(shop().IsOpen());
  EXPECT_TRUE(shop().initWaiting);
  EXPECT_TRUE(LoadingManager::instance().on);
  // A fixed text, shown in Korean as it stands.
  EXPECT_EQ(LastToast(), "상점을 불러오는중입니다 잠시만 기다려주세요");

  // Failure counts as an answer: it ends the loading screen and carries out the opening that was
  // waiting.
  shop().CatalogueFailed();
  EXPECT_FALSE(shop().initWaiting);
  EXPECT_FALSE(LoadingManager::instance().on);
  EXPECT_TRUE(shop().IsOpen());
  game.Back();
  game.Wait(0.5);

  // Later openings do not wait for it.
  OpenFromMenu("shop");
  EXPECT_TRUE(shop().IsOpen());
  EXPECT_FALSE(LoadingManager::instance().on);
}

TEST_F(Shop, ClosingGivesBackTheViewItFound) {
  OpenFromMenu("shop");
  GameSystem& hub = GameSystem::instance();
  EXPECT_FALSE(hub.mainCanvas.enabled);
  game.Back();
  EXPECT_TRUE(hub.mainCanvas.enabled);
  EXPECT_TRUE(hub.mainCamera.enabled());

  OpenFromMenu("pets");
  // Tells the shop that it opens over a view drawn by the sub camera, so closing must turn that
  // camera back on and leave the main one off.
  shop().isSubCamera = true;
  shop().Open();
  game.Back();
  EXPECT_TRUE(hub.subCamera.enabled());
  EXPECT_FALSE(hub.mainCamera.enabled());
  EXPECT_TRUE(PetManager::instance().IsOpen());
}

// The link runs one way, from the first row to the second. Count, end and label are copied across
// it, but only the first product has keys in the save file, so a reload cannot find two differing
// records of one limit.
TEST_F(Shop, ALinkedPackageMirrorsTheCountAndTheEndButWritesNothing) {
  const auto package = [](const char* key) {
    ProductInfo record;
    record.name = record.localizeName = record.limitSaveKey = record.product_slug = key;
    record.available = true;
    record.giveItem = {{다이아, 10}};
    record.consomeItem = {KRW, 3300};
    record.limitType = LimitType::일간;
    record.limitCount = 2;
    return record;
  };
  // The records are declared before the rows that refer to them, so they are destroyed after them.
  ProductInfo first = package("linkedFirst"), second = package("linkedSecond");
  PurchaseProduct firstRow(GameSystem::instance().mainUI, "linkedFirst");
  PurchaseProduct secondRow(GameSystem::instance().mainUI, "linkedSecond");
  firstRow.Initialized(first);
  secondRow.Initialized(second);
  firstRow.linkProduct = secondRow;

  // The period is settled before the count goes up, the same order as in a real purchase.
  first.TimeCheckForBuy();
  ++first.currentLimitCount;
  first.LimitCountSave();
  first.LimitTimeCheck();
  EXPECT_EQ(second.currentLimitCount, 1);
  EXPECT_EQ(second.initTime, first.initTime);
  EXPECT_GT(second.initTime, DateTime());
  EXPECT_EQ(secondRow.t_Limit.text, Localize("Exchange_13") + "1/2");
  const std::string& file = DataManager::instance().shopSaveFile;
  EXPECT_TRUE(storage::KeyExists(file, "linkedFirst"));
  EXPECT_TRUE(storage::KeyExists(file, first.TimeSaveKey()));
  EXPECT_FALSE(storage::KeyExists(file, "linkedSecond"));
  EXPECT_FALSE(storage::KeyExists(file, second.TimeSaveKey()));

  // The next day's showing starts both anew.
  game.SkipClock(86400);
  first.TimeCheck();
  EXPECT_EQ(second.currentLimitCount, 0);
  EXPECT_EQ(second.initTime, first.initTime);
  EXPECT_EQ(secondRow.t_Limit.text, Localize("Exchange_13") + "2/2");
  EXPECT_FALSE(storage::KeyExists(file, "linkedSecond"));
}

TEST_F(Shop, ALifetimeLimitNeverEndsAndAMailedOfferEndsWithItsLimit) {
  constexpr std::string_view kBagRoom = "shop_1_22_5";
  Give(다이아, 1000);
  OpenAt("convenience");
  BuyAt(kBagRoom, 1);
  ProductInfo& room = Product(kBagRoom);
  // More than a year passes, longer than any daily, weekly or monthly period, and the count still
  // stands.
  game.SkipClock(400 * 86400.0);
  game.Tap("shop/tabs/gold");
  game.Tap("shop/tabs/convenience");
  EXPECT_EQ(room.currentLimitCount, 1);
  EXPECT_FALSE(storage::KeyExists(DataManager::instance().shopSaveFile, room.TimeSaveKey()));

  // Worked out from the clock after the skip, so the deadline lies ahead. Both calls get the same
  // deadline, which leaves the used-up limit as the only reason for the second answer.
  const DateTime tomorrow = DateTime::FromUnixMilliseconds(game.utcMilliseconds()).AddDays(1);
  EXPECT_TRUE(PostManager::instance().ValidateOffer(room.name, tomorrow));
  room.currentLimitCount = room.limitCount;
  EXPECT_FALSE(PostManager::instance().ValidateOffer(room.name, tomorrow));
}

class TokenExchange : public Shop {
 protected:
  static ExchangeManager& exchange() { return ExchangeManager::instance(); }
  // The pointers are borrowed: the exchange keeps ownership, and they are valid only as long as it
  // keeps its rows.
  static std::vector<BasicProduct*> RowsOf(int category) {
    std::vector<BasicProduct*> rows;
    for (const auto& row : exchange().categorieByProducts.at(category).products) rows.push_back(row.get());
    return rows;
  }
  // Returns the first row of the category with this price and kind of limit. It throws when there
  // is none, so a changed table shows up as a clear failure and not as a null row.
  static BasicProduct& Priced(int category, int price, LimitType limit = LimitType::없음) {
    for (BasicProduct* row : RowsOf(category)) {
      if (row->info->consomeItem.count == price && row->info->limitType == limit) return *row;
    }
    throw std::logic_error("no such row");
  }
};

TEST_F(TokenExchange, OneUnitsPriceLightsTheRowsItPaysForTheirTabAndTheWindow) {
  constexpr int kGreen = 1;
  EXPECT_FALSE(exchange().entry.alert.active());
  Give(그린큐브조각, 5);
  for (BasicProduct* row : RowsOf(kGreen)) {
    // The dot compares the price of a single unit with what is held: with 5 tokens a row priced 5
    // is lit, and a row priced 6 would not be.
    EXPECT_EQ(row->alert.active(), row->info->consomeItem.count <= 5) << row->info->name;
  }
  EXPECT_TRUE(exchange().tap[kGreen].alert.active());
  EXPECT_FALSE(exchange().tap[0].alert.active());
  EXPECT_TRUE(exchange().entry.alert.active());
  EXPECT_TRUE(game.Visible("hud/top/menu/open/alert"));
  // The dots are worked out again at the start, from what is held.
  CrashAndReturn();
  EXPECT_TRUE(exchange().tap[kGreen].alert.active());
  EXPECT_TRUE(exchange().entry.alert.active());

  // Taking the tokens away puts the dots out at once, with no window opened in between.
  bag().EtcItem_Decerease(그린큐브조각, 5, true);
  EXPECT_FALSE(exchange().tap[kGreen].alert.active());
  EXPECT_FALSE(exchange().entry.alert.active());
  // A code of no counter stands for the first.
  EXPECT_EQ(ExchangeManager::CategoryOf(떡국_OLD), 0);
  EXPECT_EQ(ExchangeManager::CategoryOf(떡국), 9);
}

TEST_F(TokenExchange, ItsKeypadHasNoCapAndItsCountsAreTheCharacters) {
  constexpr int kBlue = 2;
  // More than the shop's cap of 1000, so a maximum of 1500 on the row priced 1 shows that the cap
  // does not apply here.
  Give(블루큐브조각, 1500);
  OpenFromMenu("exchange");
  game.Tap("exchange/tabs/blue");
  EXPECT_EQ(game.Text("exchange/t_Descript"), Localize("Exchange_About2"));
  EXPECT_EQ(game.Text("exchange/tokens/2/value"), "1,500");
  BasicProduct& unlimited = Priced(kBlue, 1);
  game.Tap(unlimited.buyButton.Path());
  game.Tap("shopKeypad/keypad/key/17");
  EXPECT_EQ(shop().countPad.number(), 1500);
  game.Back();

  BasicProduct& daily = Priced(kBlue, 2, LimitType::일간);
  game.Tap(daily.buyButton.Path());
  game.Tap("shopKeypad/keypad/key/17");
  game.Tap("shopKeypad/buy");
  game.Tap("shopConfirm/ok");
  EXPECT_EQ(daily.info->currentLimitCount, daily.info->limitCount);
  // Each unit costs 2 tokens, and the maximum was the whole daily limit, so twice the limit is
  // paid.
  EXPECT_EQ(Held(블루큐브조각), 1500 - 2 * daily.info->limitCount);
  EXPECT_EQ(game.Text("exchange/tokens/2/value"), GameSystem::Comma_Set(1500 - 2 * daily.info->limitCount));
  EXPECT_EQ(storage::Load(DataManager::instance().shopSaveFile, daily.info->limitSaveKey, 0),
            daily.info->limitCount);

  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("exchange"));
  EXPECT_TRUE(GameSystem::instance().mainCamera.enabled());
}

TEST_F(TokenExchange, EachTabShowsItsCountersPageAndWordsAndTheCloseButtonEndsIt) {
  constexpr const char* kTabs[] = {"normal", "green", "blue",      "purple", "red",
                                   "black",  "sky",   "limitless", "war",    "event"};
  OpenFromMenu("exchange");
  EXPECT_TRUE(game.Visible("exchange/pages/normal"));
  // The position in the array is also the number in the text key, so the names must stay in the
  // order of the counters.
  for (int tab = 0; tab < static_cast<int>(std::size(kTabs)); ++tab) {
    game.Tap(fmt::format("exchange/tabs/{}", kTabs[tab]));
    for (const char* other : kTabs) {
      EXPECT_EQ(game.Visible(fmt::format("exchange/pages/{}", other)), other == kTabs[tab])
          << kTabs[tab] << " " << other;
    }
    EXPECT_EQ(game.Text("exchange/t_Descript"), Localize(fmt::format("Exchange_About{}", tab)));
  }
  game.Tap("exchange/close");
  game.Wait(0.5);
  EXPECT_FALSE(exchange().IsOpen());
  EXPECT_FALSE(game.Visible("exchange"));
  EXPECT_TRUE(GameSystem::instance().mainCanvas.enabled);
}

TEST_F(TokenExchange, TheContentsViewTurnsUpTheGoodsAndClosesOnTheSecondTap) {
  BasicProduct& row = *RowsOf(0).front();
  // Twelve goods are more than can be turned up in the quarter second below, so the animation is
  // caught while running.
  row.info->giveItem.assign(12, {골드상자, 2});
  OpenFromMenu("exchange");
  game.Tap(row.contentsButton.Path());
  RewardReveal& view = *ExchangeItemManager::instance().popup;
  EXPECT_TRUE(view.animationing);
  EXPECT_EQ(view.box_Items.size(), 12);
  game.Wait(0.25);
  // Ten of twelve are showing at this moment. All twelve widgets exist from the start and are only
  // switched on one by one.
  EXPECT_EQ(std::ranges::count_if(view.box_Items.children(), &ui::Widget::active), 10);
  // The first tap while goods are still turning up only finishes the animation and shows the rest;
  // the view closes on the next one.
  game.Tap("contents/close");
  EXPECT_FALSE(view.animationing);
  EXPECT_EQ(std::ranges::count_if(view.box_Items.children(), &ui::Widget::active), 12);
  EXPECT_EQ(game.Text("contents/t_Descript"), Localize("Exchange_10"));
  game.Tap("contents/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("contents"));
  EXPECT_TRUE(exchange().IsOpen());

  // The back key does the same.
  game.Tap(row.contentsButton.Path());
  // Pressed while the animation runs, so it too must finish the animation before a second press
  // closes the view.
  game.Back();
  EXPECT_FALSE(view.animationing);
  EXPECT_TRUE(game.Visible("contents"));
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("contents"));
  EXPECT_TRUE(exchange().IsOpen());
}

}  // namespace
}  // namespace game
