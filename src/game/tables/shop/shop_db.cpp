/*
 * Builds the shop's product list from its sheet, overlays the saved purchase counts and indexes
 * the products by save key. Once the shop manager has started, it does the upkeep on the account
 * file: a one-time reopening of the double packages for each new event version, and the removal of
 * the seasonal counts. The reopening relies on the index, so it has to follow the load.
 */
#include "game/tables/shop/shop_db.h"

#include "game/progression/shop/purchase_product.h"
#include "game/progression/shop/shop_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/tables/csv_reader.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// An account that last saw an older round of events may buy the double packages again.
constexpr std::string_view kEventVersionKey = "EventVersion";
// Raising this number reopens the double packages once more for each account that has a lower one
// stored.
constexpr int kEventVersion = 3;
constexpr std::string_view kDoublePackages[] = {"jackpotpackage2_x2", "bosssweeppackage_x2"};
// Their seasons are over, so their counts are dropped.
constexpr std::string_view kSeasonalPackages[] = {"christmaspackage", "christmaspackage2", "newyearpackage",
                                                  "newyearpackage2",  "seollalpackage",    "seollalpackage2"};

void Read(ProductInfo& product, const SheetRow& row) {
  product.name = row.Text("상품 이름");
  // The display text is keyed by the same cell that becomes `product_slug`, not by the product's
  // name as in the exchange.
  product.localizeName = row.Localized("상품 식별 코드");
  product.available = row.Flag("적용 유무");
  product.isEvent = row.Flag("이벤트");
  product.isAccount = row.Flag("계정 상품");
  product.connectProduct = row.Text("연결");
  product.benefits = row.Int("이득 표시");
  product.category = Code(row.Enum<ShopCategory>("카테고리"));
  product.detailCategory = Code(row.Enum<DetailCategorie>("세부 카테고리"));
  product.levelLimit = row.Int("레벨 제한");
  product.guildLevelLimit = row.Int("길드 레벨 제한");
  product.iconDirectory = row.Text("상품 이미지");
  ReadGoods(product, row);
  // Has to follow ReadGoods, which sets `icon` to the first item's picture and would overwrite
  // this one.
  if (product.iconDirectory != kNone) product.icon = product.iconDirectory;
  ReadPriceAndLimit(product, row);
  product.product_slug = row.Text("상품 식별 코드");
}

}  // namespace

void ShopDB::OnFirstFrame() {
  const DataManager& data = DataManager::instance();
  LoadTable(directory, products, [&](ProductInfo& product, const SheetRow& row) {
    Read(product, row);
    // What the slot has saved wins over the account's, also for an account product.
    LoadPurchases(product, data.familySaveFile);
    // The second call falls back on what the first one loaded: with 2 in the account file and 5 in
    // the slot's the count is 5, and with nothing in the slot's it stays 2.
    LoadPurchases(product, data.shopSaveFile);
    // `emplace` keeps the earlier entry when a key repeats. The map holds addresses of elements of
    // `products`, so that vector must not grow or be reordered afterwards.
    PurchaseProducts.emplace(product.limitSaveKey, &product);
  });
  ShopManager::instance().Initialized();

  // An account without a stored version counts as 0 and is reopened too. The version is written
  // after the reopening, so an interruption between the two repeats the work instead of skipping
  // it.
  if (storage::Load(data.familySaveFile, kEventVersionKey, 0) < kEventVersion) {
    ReopenDoublePackages();
    storage::Save(data.familySaveFile, kEventVersionKey, kEventVersion);
  }
  for (std::string_view key : kSeasonalPackages) storage::DeleteKey(data.familySaveFile, key);
}

// Resets both the stored count and the loaded one, so that the running shop agrees with the file.
// A package with no count in the account file is passed over.
void ShopDB::ReopenDoublePackages() {
  const std::string& file = DataManager::instance().familySaveFile;
  for (std::string_view key : kDoublePackages) {
    if (!storage::KeyExists(file, key)) continue;
    storage::Save(file, key, 0);
    const auto found = PurchaseProducts.find(key);
    // The stored count is already zero here, even if the sheet no longer has the product.
    if (found == PurchaseProducts.end()) continue;
    ProductInfo& product = *found->second;
    // Logged before the reset, so the line shows the old count.
    Debug::Log(fmt::format("{} 초기화 : {}", key, product.currentLimitCount));
    product.currentLimitCount = 0;
    if (product.purchaseProduct) product.purchaseProduct->Refresh();
  }
}

}  // namespace game
