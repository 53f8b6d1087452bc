/*
 * Fills the exchange's product list from its sheet, using the readers shared with the shop, and
 * then starts the exchange manager on the finished list.
 */
#include "game/tables/shop/exchange_db.h"

#include "game/progression/shop/exchange_manager.h"
#include "game/save/data_manager.h"
#include "game/tables/csv_reader.h"

namespace game {

void ExchangeDB::OnFirstFrame() {
  LoadTable(directory, products, [](ProductInfo& product, const SheetRow& row) {
    product.name = row.Text("상품 이름");
    product.localizeName = row.Localized("상품 이름");
    product.available = row.Flag("적용 유무");
    product.category = Code(row.Enum<ExchnageCategory>("카테고리"));
    ReadGoods(product, row);
    ReadPriceAndLimit(product, row);
    // Comes after ReadPriceAndLimit, which sets the `limitSaveKey` that both saved values are
    // looked up by. Only the character's file is read.
    LoadPurchases(product, DataManager::instance().shopSaveFile);
  });
  ExchangeManager::instance().Initialized();
}

}  // namespace game
