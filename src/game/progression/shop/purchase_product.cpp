/*
 * Draws one paid product as a row of the shop and hands its purchase to IAPManager. Initialized
 * ties the row and its record to each other and draws what stays fixed, Refresh redraws the limit
 * line, and PriceRefresh fills in the store's price once the catalogue has the product. Until a
 * record is set, showing, refreshing and buying do nothing. The record's limitSaveKey doubles as
 * the product id that the store is asked for.
 */
#include "game/progression/shop/purchase_product.h"

#include "game/inventory/goods_manager.h"
#include "game/progression/shop/exchange_item_manager.h"
#include "game/progression/shop/iap_manager.h"
#include "game/progression/shop/shop_rules.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/shop/product_info.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "platform/content/content.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr std::string_view kMaterialDoubling = "material2x", kAdRemoval = "ad_removed";
constexpr std::string_view kAutoUpgrade = "aimodeupgrade", kAutoBooster = "aimodebooster";
constexpr double kPercent = 0.01;

std::string ItemName(EtcItems item) { return Localize(EtcItemDB::instance().Row(item).localizeKey); }

std::string DropRateArticle() { return content::Settings("paid")["dropRateArticle"].AsText(); }

std::string MileageLine(int count) { return GameSystem::Comma_Set(count) + " " + Localize("마일리지"); }

}  // namespace

PurchaseProduct::PurchaseProduct(ui::Widget& parent, std::string name, std::string layout)
    : Panel(parent, std::move(name), std::move(layout)) {
  onShown = [this] { Shown(); };
}

void PurchaseProduct::Initialized(ProductInfo& productInfo) {
  // Only a pointer is kept, so the record must outlive the row. The link back from the record lets
  // a saved count redraw this row.
  info = &productInfo;
  productInfo.purchaseProduct = *this;
  eventTag.SetActive(info->isEvent);
  if (info->benefits > 0) {
    const double won = info->consomeItem.count;
    // benefits is a percentage of the selling price: 300 on 9,900 gives 300 * 0.01 * 9,900 =
    // 29,700. This won amount stands until PriceRefresh replaces it with one in the store's
    // currency.
    t_OriginalPrice.text = GameSystem::Comma_Set(info->benefits * kPercent * won) + " KRW";
    originalPrice.Show();
    t_Benefits.text = Localize("Shop_108", info->benefits);
    benefitTag.Show();
  }
  product_Icon.picture = info->icon;
  DrawGoods();
  // The button leads to the article on drop rates; without an article to open it would do nothing.
  const auto firstIs = [this](EtcItems item) {
    return !info->giveItem.empty() && info->giveItem.front().type == item;
  };
  dropPotionInfoButton.SetActive(!DropRateArticle().empty() &&
                                 (firstIs(EtcItems::드랍율쿠폰) || firstIs(EtcItems::드랍율쿠폰7일) ||
                                  info->product_slug == kMaterialDoubling));
  t_Name.text = info->localizeName;
  Refresh();
}

// Draws the price at once as well. After Initialized alone, the price waits until the row is shown
// or the prices are refreshed.
void PurchaseProduct::AllInitialized(ProductInfo& productInfo) {
  Initialized(productInfo);
  PriceRefresh();
}

void PurchaseProduct::DrawGoods() {
  // The goods, and one line more for what two products add in words.
  t_GiveItems.Resize(static_cast<int>(info->giveItem.size()) + 1);
  // Hidden first, because lines left from an earlier record, and those skipped below, must not
  // show.
  for (ui::Text& line : t_GiveItems) line.Hide();
  for (int j = 0; j < static_cast<int>(info->giveItem.size()); ++j) {
    const Etcitem_Info& give = info->giveItem[j];
    ui::Text& line = t_GiveItems[j];
    // Mileage has a text of its own. Its line in the list stays hidden but keeps its index, so
    // line j still belongs to good j.
    if (give.type == EtcItems::마일리지) {
      t_Mileage.text = MileageLine(give.count);
      t_Mileage.Show();
      continue;
    }
    // Currencies read amount first and then name; other items read name first and then count.
    if (GoodsManager::IsGoods(Code(give.type))) {
      const std::string amount = give.type == EtcItems::골드 ? GameSystem::TranslateNumber(give.count)
                                                             : GameSystem::Comma_Set(give.count);
      line.text = amount + " " + ItemName(give.type);
    } else {
      line.text = ItemName(give.type) + " " + Localize("Shop_101", GameSystem::Comma_Set(give.count));
    }
    line.Show();
  }
  // The goods take the indexes from 0 to size - 1, so with 3 goods the additional line is number
  // 3.
  ui::Text& spare = t_GiveItems[static_cast<int>(info->giveItem.size())];
  if (info->limitSaveKey == kAutoUpgrade) {
    spare.text = Localize("Additional_224");
    spare.Show();
  } else if (info->limitSaveKey == kAutoBooster) {
    spare.text = Localize("AI모드 아이템 획득 2배");
    spare.Show();
  }
}

void PurchaseProduct::Shown() {
  if (!info) return;
  // Without the server's date the count stays as it is, and the price is still drawn.
  if (info->limitType == LimitType::일간 || info->limitType == LimitType::주간 ||
      info->limitType == LimitType::월간)
    IfServerTime([this] { info->TimeCheck(); });
  // An empty text or 0 means that no price has been drawn yet, for instance because the catalogue
  // was not in. A price already drawn is not looked up again.
  if (t_Price.text.empty() || t_Price.text == "0") PriceRefresh();
}

void PurchaseProduct::PriceRefresh() {
  if (!info) return;
  const IAPManager::Product* product = IAPManager::instance().GetProduct(info->limitSaveKey);
  // Without the store's product the texts stay as they were, and a later call can still fill them.
  if (!product) return;
  if (info->benefits > 0) {
    // The same percentage, now of the store's price: 1.99 at 300 gives 5.97, followed by the
    // currency code.
    t_OriginalPrice.text = GameSystem::Comma_Set_decimal(product->price * (info->benefits * kPercent)) + " " +
                           product->currencyCode;
    originalPrice.Show();
    benefitTag.Show();
  }
  t_Price.text = GameSystem::Comma_Set_decimal(product->price) + " " + product->currencyCode;
}

void PurchaseProduct::Refresh() {
  if (!info) return;
  // This product shows the days it still runs instead of a purchase limit, so it returns before
  // the common line.
  if (info->product_slug == kMaterialDoubling) {
    if (info->currentLimitCount <= 0) {
      t_Limit.text = Localize("Shop_111");
    } else {
      // The day of purchase counts as well: bought today, it reads 31.
      const text::DateTime yesterday = ServerTimeManager::DeviceTimeInKorea().Date().AddDays(-1);
      // Counted from yesterday's midnight: an end 3 days after today's midnight is 96 hours away,
      // and 96 / 24 reads 4.
      const text::TimeSpan left = FarmingFieldManager::instance().mat2xInitTime - yesterday;
      t_Limit.text = Localize("Shop_112", text::Fixed(left.TotalHours() / 24, 0));
    }
    return;
  }
  // A hidden text is left alone, which lets an owner such as a pass do without the limit line.
  if (t_Limit.active()) t_Limit.text = LimitLine(*info);
}

void PurchaseProduct::Buy() {
  if (!info) return;
  // Checked against the count in memory, before the store is involved.
  if (info->LimitReached()) return Toast("Shop_113");
  // These two ask for a confirmation first; every other product goes straight to the store.
  // Nothing is granted or counted in this method.
  if (info->product_slug == kMaterialDoubling || info->product_slug == kAdRemoval)
    return IAPManager::instance().ImmediatelyAlert(info->limitSaveKey);
  IAPManager::instance().OnPurchase(info->limitSaveKey);
}

void PurchaseProduct::ShowContents() { ExchangeItemManager::instance().PackageProductView(*this); }

void PurchaseProduct::DropInfoButton() { GameSystem::instance().GoToEventLink(DropRateArticle()); }

}  // namespace game
