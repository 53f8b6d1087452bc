// How often a product may be bought: the count of the current period, and when that period ends. The clock is
// the server's date in Korea.

#include <fmt/core.h>

#include <iterator>
#include <limits>

#include "game/progression/shop/basic_product.h"
#include "game/progression/shop/purchase_product.h"
#include "game/progression/shop/shop_rules.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/shop/product_info.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// Days from a weekday back to its week's Monday.
int DaysBackToMonday(text::DayOfWeek day) {
  using enum text::DayOfWeek;
  // The week runs from Monday to Sunday, so Sunday is its last day and lies 6 days back, while
  // Wednesday gives 2.
  return day == Sunday ? 6 : static_cast<int>(day) - static_cast<int>(Monday);
}

text::DateTime Today() { return ServerTimeManager::instance().GetServerTimeToday(); }

// Without a period there is nothing to ask the server.
bool HasPeriod(const ProductInfo& product) { return product.limitType != LimitType::평생; }

// The linked package holds the same count and end in memory; only the record's own keys are written.
PurchaseProduct* LinkedRow(const ProductInfo& product) {
  // Null when the record has no row, the row has no link, or the linked row has not been given its
  // record yet.
  if (!product.purchaseProduct || !product.purchaseProduct->linkProduct) return nullptr;
  PurchaseProduct* linked = product.purchaseProduct->linkProduct.get();
  return linked->info ? linked : nullptr;
}

void SetNextReset(ProductInfo& product, text::DateTime today) {
  product.initTime = NextReset(product.limitType, today);
  if (product.purchaseProduct) product.purchaseProduct->Refresh();
  if (PurchaseProduct* linked = LinkedRow(product)) linked->info->initTime = product.initTime;
  product.LimitTimeSave();
}

// A period that has ended starts anew.
void StartOver(ProductInfo& product, text::DateTime today) {
  // The count is cleared and saved before the new end. With only the first step done, the old end
  // is still past, and the next check for a purchase starts the period again.
  product.currentLimitCount = 0;
  product.LimitCountSave();
  SetNextReset(product, today);
}

}  // namespace

text::DateTime NextReset(LimitType type, text::DateTime today) {
  switch (type) {
    case LimitType::일간:
      return today.AddDays(1);
    case LimitType::주간:
      // The coming Monday, never today: Monday gives 7 - 0 = 7 days, Wednesday 7 - 2 = 5 and
      // Sunday 7 - 6 = 1.
      return today.AddDays(7 - DaysBackToMonday(today.Weekday()));
    case LimitType::월간:
      // Goes through the 1st of this month, so a start on the 31st cannot be affected by a shorter
      // month that follows.
      return text::DateTime(today.Year(), today.Month(), 1).AddMonths(1);
    default:
      return {};
  }
}

std::string LimitLine(const ProductInfo& product) {
  constexpr const char* kPerCharacter[] = {"Exchange_12", "Exchange_13", "Exchange_14", "Exchange_15",
                                           "Exchange_16"};
  constexpr const char* kPerAccount[] = {"Exchange_12", "Exchange_30", "Exchange_31", "Exchange_32",
                                         "Exchange_17"};
  const int type = Code(product.limitType);
  // The limit type's code is the index into both tables, so their order must follow the enum. A
  // code outside them gives an empty line.
  if (type < 0 || type >= static_cast<int>(std::size(kPerCharacter))) return {};
  const std::string period = Localize(product.isAccount ? kPerAccount[type] : kPerCharacter[type]);
  if (!product.Limited()) return period;
  // Shows what is left, not what was bought: 2 purchases out of 5 read 3/5.
  return fmt::format("{}{}/{}", period, product.limitCount - product.currentLimitCount, product.limitCount);
}

// With 1000 in the sheet, main quest 10 and level 50: 10 * 0.1 + 1 = 2, times 1000 is 2000, times
// 1.5 is 3000.
float GoldPerUnit(int sheetGold, int mainQuest, int level) {
  float gold = static_cast<float>(mainQuest) * 0.1f + 1.0f;
  gold = gold * static_cast<float>(sheetGold);
  return gold * (static_cast<float>(level) * 0.01f + 1.0f);
}

std::int64_t TruncateGold(float gold) {
  constexpr float kLimit = 9.2233720368547758e18f;
  // Casting a float outside the 64-bit range is undefined, so such values give the minimum
  // instead. The negated test catches NaN too, as every comparison with it is false.
  if (!(gold > -kLimit && gold < kLimit)) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(gold);
}

const std::string& ProductInfo::LimitFile() const {
  const DataManager& data = DataManager::instance();
  return isAccount ? data.familySaveFile : data.shopSaveFile;
}

// The caller changes currentLimitCount first. This stores it, redraws the rows that show the
// record, and copies the count to the linked package.
void ProductInfo::LimitCountSave() {
  storage::Save(LimitFile(), limitSaveKey, currentLimitCount);
  if (purchaseProduct) {
    purchaseProduct->Refresh();
    if (PurchaseProduct* linked = LinkedRow(*this)) {
      linked->info->currentLimitCount = currentLimitCount;
      linked->Refresh();
    }
  }
  if (product) product->Refresh();
}

void ProductInfo::LimitTimeSave() { storage::Save(LimitFile(), TimeSaveKey(), initTime); }

// The key is looked up before the date is fetched, so the server is asked only when an end is
// really missing.
void ProductInfo::LimitTimeCheck() {
  if (HasPeriod(*this) && !storage::KeyExists(LimitFile(), TimeSaveKey())) LimitTimeCheck(Today());
}

void ProductInfo::LimitTimeCheck(text::DateTime today) {
  if (!HasPeriod(*this) || storage::KeyExists(LimitFile(), TimeSaveKey())) return;
  SetNextReset(*this, today);
}

void ProductInfo::TimeCheck() {
  if (HasPeriod(*this) && currentLimitCount > 0) TimeCheck(Today());
}

// The end day already belongs to the new period. A count of 0 has nothing to clear, so an end that
// has passed may stay in place here.
void ProductInfo::TimeCheck(text::DateTime today) {
  if (!HasPeriod(*this) || currentLimitCount <= 0 || today < initTime) return;
  StartOver(*this, today);
}

void ProductInfo::TimeCheckForBuy() {
  if (HasPeriod(*this)) TimeCheckForBuy(Today());
}

// Starts over even at a count of 0. Say a daily end was the 10th and the first purchase comes on
// the 15th: with the old end kept, that purchase would be cleared by the next TimeCheck on the
// same day.
void ProductInfo::TimeCheckForBuy(text::DateTime today) {
  if (!HasPeriod(*this) || today < initTime) return;
  StartOver(*this, today);
}

}  // namespace game
