#include <map>
#include <set>

#include "content_check.h"
#include "game/progression/shop/exchange_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/tables/shop/exchange_db.h"
#include "game/tables/shop/shop_db.h"

// What the shop and the exchange take for granted about their sheets.
namespace game {
namespace {

using ShopContent = ContentTest;

TEST_F(ShopContent, EveryTabHasRowsThatItsWindowCanSellAndCount) {
  std::set<int> categories;
  std::map<std::string, const ProductInfo*> byKey;
  for (const SheetRow& row : CSVReader::Read("DB/Shop_DB")) {
    const ProductInfo& product = ShopDB::instance().products.at(row.index());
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
    ASSERT_NE(linked, ShopDB::instance().products.end()) << product.name;
    EXPECT_EQ(linked->limitSaveKey, product.limitSaveKey) << product.name;
  }
}

TEST_F(ShopContent, EachCounterOfTheExchangeTakesItsOwnToken) {
  std::set<int> categories;
  for (const SheetRow& row : CSVReader::Read("DB/Exchange_DB")) {
    const ProductInfo& product = ExchangeDB::instance().products.at(row.index());
    categories.insert(product.category);
    Require(product.consomeItem.type == ExchangeManager::kTokens[product.category], row, "소모 재화",
            "a counter takes the token of its tab");
    Require(product.consomeItem.count > 0, row, "소모 재화 수량", "a price of nothing");
    Require(product.giveItem.size() == 1, row, "아이템", "only the first good is granted");
  }
  EXPECT_EQ(categories.size(), static_cast<std::size_t>(ExchangeManager::kCategories));
}

}  // namespace
}  // namespace game
