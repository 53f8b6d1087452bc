/*
 * Holds the sheet and save readers that the shop and the exchange both call for each product.
 * ReadPriceAndLimit has to run before LoadPurchases, because it sets the save key.
 */
#include "game/tables/shop/product_info.h"

#include "game/tables/items/etc_item_db.h"
#include "game/tables/sheet_row.h"
#include "platform/storage/storage.h"

namespace game {

void ReadGoods(ProductInfo& product, const SheetRow& row) {
  // "없음" would give an empty list, and `front()` below needs at least one item.
  if (row.IsNone("아이템")) row.Fail("아이템", "a product must give at least one item");
  for (const Entry& entry : row.List("아이템"))
    product.giveItem.push_back({entry.Enum<EtcItems>(0), entry.Int(1)});
  product.icon = EtcItemDB::instance().Row(product.giveItem.front().type).image;
}

void ReadPriceAndLimit(ProductInfo& product, const SheetRow& row) {
  product.consomeItem = {row.Enum<EtcItems>("소모 재화"), row.Int("소모 재화 수량")};
  product.limitType = row.Enum<LimitType>("횟수 제한 타입");
  product.limitCount = row.Int("횟수 제한");
  product.limitSaveKey = row.Text("횟수 제한 저장 키");
}

// The product's present values serve as the fallback, so a missing key changes nothing and calls
// on several files can be layered.
void LoadPurchases(ProductInfo& product, const std::string& file) {
  product.currentLimitCount = storage::Load(file, product.limitSaveKey, product.currentLimitCount);
  product.initTime = storage::Load(file, product.TimeSaveKey(), product.initTime);
}

}  // namespace game
