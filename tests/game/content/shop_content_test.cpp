/*
 * Holds the sheets and settings of the shop, the exchange, the passes and the ad rewards against
 * what the code that reads them assumes. The first two tests walk a sheet beside the table loaded
 * from it and use the row's index to find its product, so Require can name the row and column. The
 * others start from product ids, the paid settings or the managers' own lists and report by id.
 * The tests buy nothing; they only read the loaded tables.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "content_check.h"
#include "game/characters/buffs/cube_origin_bless_manager.h"
#include "game/progression/shop/ad_product.h"
#include "game/progression/shop/exchange_manager.h"
#include "game/progression/shop/pass_package_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/shell/localization/localize.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/shop/exchange_db.h"
#include "game/tables/shop/shop_db.h"
#include "platform/content/content.h"

// What the shop and the exchange take for granted about their sheets.
namespace game {
namespace {

using ShopContent = ContentTest;

TEST_F(ShopContent, EveryTabHasRowsThatItsWindowCanSellAndCount) {
  std::set<int> categories;
  std::map<std::string, const ProductInfo*> byKey;
  for (const SheetRow& row : CSVReader::Read("DB/Shop_DB")) {
    // The sheet and the table have to run in the same order, since the row's index picks the
    // product. at() throws when the table is shorter than the sheet.
    const ProductInfo& product = ShopDB::instance().products.at(row.index());
    // Rows that are not available are still checked below, but a tab with no other rows is missing
    // from the set and fails the count at the end.
    if (product.available) categories.insert(product.category);
    Require(product.consomeItem.count > 0, row, "소모 재화 수량", "a price of nothing");
    const bool paid = product.consomeItem.type == EtcItems::KRW;
    if (paid && product.category == Code(ShopCategory::패키지)) {
      Require(product.detailCategory >= 1 && product.detailCategory <= ShopManager::kPackageTabs, row,
              "세부 카테고리", "a package needs one of the four package tabs");
    }
    // Only the first good of a currency row is granted.
    if (!paid) Require(product.giveItem.size() == 1, row, "아이템", "a row for a currency gives one good");
    for (const Etcitem_Info& given : product.giveItem) {
      if (given.type == EtcItems::그림자전장열쇠) {
        Require(given.count == 1, row, "아이템", "keys are counted against their cap one at a time");
      }
    }
    // Linked products are left out here because they share a key on purpose; the second loop
    // checks them. emplace keeps the first holder of a key and reports false for the next one,
    // which is the failure wanted.
    if (product.Limited() && product.connectProduct == kNone) {
      Require(byKey.emplace(product.limitSaveKey, &product).second, row, "횟수 제한 저장 키",
              "two products would share one count");
    }
  }
  EXPECT_EQ(categories.size(), static_cast<std::size_t>(ShopManager::kCategories));

  // Linked packages keep one count after a restart only under one key.
  for (const ProductInfo& product : ShopDB::instance().products) {
    if (product.connectProduct == kNone) continue;
    const auto linked =
        std::ranges::find(ShopDB::instance().products, product.connectProduct, &ProductInfo::name);
    // Must be an ASSERT: the next line dereferences the iterator, which is end() when no product
    // has the linked name.
    ASSERT_NE(linked, ShopDB::instance().products.end()) << product.name;
    EXPECT_EQ(linked->limitSaveKey, product.limitSaveKey) << product.name;
  }
}

TEST_F(ShopContent, EachCounterOfTheExchangeTakesItsOwnToken) {
  std::set<int> categories;
  for (const SheetRow& row : CSVReader::Read("DB/Exchange_DB")) {
    const ProductInfo& product = ExchangeDB::instance().products.at(row.index());
    categories.insert(product.category);
    // The category is the index into kTokens, so a row of category 1 must be priced in kTokens[1].
    Require(product.consomeItem.type == ExchangeManager::kTokens[product.category], row, "소모 재화",
            "a counter takes the token of its tab");
    Require(product.consomeItem.count > 0, row, "소모 재화 수량", "a price of nothing");
    Require(product.giveItem.size() == 1, row, "아이템", "only the first good is granted");
  }
  EXPECT_EQ(categories.size(), static_cast<std::size_t>(ExchangeManager::kCategories));
}

// The purchase handler and the features behind it take these ids for granted.
TEST_F(ShopContent, TheIdsThatThePurchaseHandlerKnowsAreSoldAsItExpects) {
  const auto& records = ShopDB::instance().PurchaseProducts;
  // Their readers look for the counter in the account file only, and "material2x" and "ad_removed" are
  // recognised by their slug.
  for (const char* id : {"material2x", "ad_removed", "aimodeupgrade", "aimodebooster"}) {
    const auto found = records.find(id);
    ASSERT_NE(found, records.end()) << id;
    const ProductInfo& product = *found->second;
    EXPECT_EQ(product.consomeItem.type, EtcItems::KRW) << id;
    EXPECT_TRUE(product.isAccount) << id;
    EXPECT_TRUE(product.Limited() && product.limitCount == 1) << id;
    EXPECT_EQ(product.product_slug, product.limitSaveKey) << id;
  }

  // The passes, the costumes and the blessings are granted by their ids, never as a shop product.
  const json::Value paid = content::Settings("paid");
  // Ids that the shop sheet may not use: pass products and store offers together. The costume and
  // blessing checks further down look in the same set, so an offer missing from the settings fails
  // there.
  std::set<std::string> special;
  for (const json::Value& pass : paid["passes"].items()) special.insert(pass["product"].AsText());
  for (const json::Value& offer : paid["offers"].items()) {
    special.insert(offer["id"].AsText());
    const std::string& title = offer["title"].AsText();
    EXPECT_NE(Localize(title), title) << "the store's title is a text key: " << title;
  }
  for (const ProductInfo& product : ShopDB::instance().products) {
    // The first condition wants the whole key, the other two match anywhere in it, so a key such
    // as "my_costume_1" is refused too.
    EXPECT_FALSE(special.contains(product.limitSaveKey) ||
                 product.limitSaveKey.find("costume_") != std::string::npos ||
                 product.limitSaveKey.find("cubeoriginbless") != std::string::npos)
        << product.limitSaveKey;
  }
  EXPECT_TRUE(special.contains(std::string(CubeOriginBlessManager::kFirstProduct)));
  EXPECT_TRUE(special.contains(std::string(CubeOriginBlessManager::kSecondProduct)));
  // A costume for money is sold only when the store lists it.
  int forMoney = 0;
  for (const Costume_info& costume : CostumeDB::instance().costumes_info) {
    // A costume with a positive cost is not for money and is skipped; the rest need an offer under
    // their slug.
    if (costume.cost > 0) continue;
    ++forMoney;
    EXPECT_TRUE(special.contains(costume.slug)) << costume.slug;
  }
  // Without this the loop would also pass when it had found no such costume at all.
  EXPECT_GT(forMoney, 0);
  const std::string token = paid["revenueEventToken"].AsText();
  EXPECT_EQ(token.size(), 6u);
  EXPECT_TRUE(std::ranges::all_of(token, [](char c) { return std::islower(c) || std::isdigit(c); }));
}

TEST_F(ShopContent, PassStepsLieWhereTheyAreRefreshedAndAdRowsLockForLessThanADay) {
  PassPackageManager& passes = PassPackageManager::instance();
  // Growth passes are refreshed at every tenth level, the first up to level 100 and the second above it; the
  // scenario pass at every tenth main quest.
  const struct {
    const PassPackageGroup& pass;
    // `above` is excluded and `upTo` included: 100 belongs to the first growth pass, and the
    // second may start at 110.
    int above, upTo;
  } cases[] = {{passes.growPackage, 0, 100},
               {passes.growPackage_2, 100, 1'000'000},
               {passes.growPackage_3, 0, 1'000'000},
               {passes.scenarioPass, 0, static_cast<int>(MainQuestDB::instance().mainQuestList.size())}};
  for (const auto& [pass, above, upTo] : cases) {
    const std::vector<int>& conditions = pass.terms.conditions;
    ASSERT_FALSE(conditions.empty()) << pass.terms.productId;
    EXPECT_TRUE(std::ranges::is_sorted(conditions)) << pass.terms.productId;
    for (int condition : conditions) {
      EXPECT_TRUE(condition % 10 == 0 && condition > above && condition <= upTo)
          << pass.terms.productId << " " << condition;
    }
  }

  std::set<std::string> ids, keys;
  for (const engine::Handle<AdProduct>& row : AdProducts::instance().rows) {
    // 24 * 3600 is 86,400, so a lock of 86,399 passes and one of 86,400 fails; zero is allowed.
    EXPECT_TRUE(row->terms.lockTime >= 0 && row->terms.lockTime < 24 * 3600) << row->terms.id;
    EXPECT_GT(row->terms.give_Item.count, 0) << row->terms.id;
    EXPECT_TRUE(ids.insert(row->terms.id).second) << row->terms.id;
    EXPECT_TRUE(keys.insert(row->terms.saveKey).second) << row->terms.saveKey;
  }
  EXPECT_FALSE(ids.empty());
}

}  // namespace
}  // namespace game
