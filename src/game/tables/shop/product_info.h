#pragma once

#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "game/tables/item_count.h"
#include "platform/engine/handle.h"
#include "platform/text/date_time.h"

namespace game {

class BasicProduct;
class PurchaseProduct;
class SheetRow;

// One product of the shop or of the token exchange, with how often it has been bought. The exchange's sheet
// has no picture, link, slug, tags or level limits, so those fields stay empty there.
struct ProductInfo {
  // As the sheet names it, for logs and links; and as the player reads it.
  std::string name;
  std::string localizeName;
  bool available = false;
  bool isEvent = false;
  // Whether its limit is counted for the account, not for the character.
  bool isAccount = false;
  // The `name` of a package that shares its limit, or "없음".
  std::string connectProduct;
  // Its worth in percent of its price; 0 shows none.
  int benefits = 0;
  // Its own picture, or "없음" when `icon` is that of its first item. A picture is a name that the window
  // draws on demand, so `icon` is always there by the time the rows are built.
  std::string iconDirectory;
  std::string icon;
  // A `ShopCategory` or an `ExchnageCategory`, and a `DetailCategorie`.
  int category = 0;
  int detailCategory = 0;
  int levelLimit = 0;
  int guildLevelLimit = 0;
  std::vector<Etcitem_Info> giveItem;
  Etcitem_Info consomeItem;
  LimitType limitType{};
  int limitCount = 0;
  // Also the store's id of a paid product.
  std::string limitSaveKey;
  std::string product_slug;

  // Its rows, which the window sets.
  engine::Handle<BasicProduct> product;
  engine::Handle<PurchaseProduct> purchaseProduct;
  // The purchases of the current period, and when that period ends.
  int currentLimitCount = 0;
  text::DateTime initTime;

  std::string TimeSaveKey() const { return limitSaveKey + "_Time"; }

  // ---- The purchase limit, which the shop keeps (progression/shop/product_limits.cpp)

  // Stores the count, and redraws the rows that show it.
  void LimitCountSave();
  void LimitTimeSave();
  // Each reads the server's date once, before it changes anything, or takes the date that the caller read.
  // Starts the period at the first counted purchase.
  void LimitTimeCheck();
  void LimitTimeCheck(text::DateTime today);
  // When a row is shown: a period that is over and has purchases starts anew.
  void TimeCheck();
  void TimeCheck(text::DateTime today);
  // Right before a purchase is counted: a period that is over starts anew, purchases or not.
  void TimeCheckForBuy();
  void TimeCheckForBuy(text::DateTime today);
  // The file that holds the count: the account's or the character's.
  const std::string& LimitFile() const;
  bool Limited() const { return limitType != LimitType::없음; }
  bool LimitReached() const { return Limited() && currentLimitCount >= limitCount; }
};

// The columns that the shop and the exchange share: `giveItem`, with its first item's picture as `icon`; and
// the price with the limit.
void ReadGoods(ProductInfo& product, const SheetRow& row);
void ReadPriceAndLimit(ProductInfo& product, const SheetRow& row);
// Takes the count and the end of the period from `file`, each if it is there.
void LoadPurchases(ProductInfo& product, const std::string& file);

}  // namespace game
