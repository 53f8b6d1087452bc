/*
 * Shows one shop product in a popup and buys it from there. A holiday card opens the popup by
 * product id, the shop's row for that id supplies the picture and texts, and the purchase goes
 * back through the same row.
 */
#include "game/progression/events/event_product_details.h"

#include <algorithm>

#include "game/tables/shop/product_info.h"
#include "game/tables/shop/shop_db.h"

namespace game {

HolidayProduct::HolidayProduct(ui::Widget& parent, std::string name)
    : PurchaseProduct(parent, std::move(name), "progression/events/HolidayCard.qml"),
      detailButton(*this, "detail", [this] {
        if (info) EventProductDetails::instance().OpenDetail(info->limitSaveKey);
      }) {}

void EventProductDetails::OpenDetail(const std::string& productId) {
  const auto& records = ShopDB::instance().PurchaseProducts;
  const auto record = records.find(productId);
  // An id that the table lacks, or a record that has no shop row yet, opens nothing.
  if (record == records.end() || !record->second->purchaseProduct) return;
  PurchaseProduct& row = *record->second->purchaseProduct;
  currentProduct = row;

  originalPrice.SetActive(row.originalPrice.active());
  if (row.originalPrice.active()) t_OriginalPrice.text = row.t_OriginalPrice.text;
  product_Icon.picture = row.product_Icon.picture;
  t_Mileage.text = row.t_Mileage.text;
  t_Mileage.SetActive(row.t_Mileage.active());
  t_Name.text = row.t_Name.text;
  t_Price.text = row.t_Price.text;
  for (int line = 0; line < kGiveLines; ++line) {
    // The bound is tested before the index, as the row may have fewer lines than the popup; the
    // rest are hidden.
    const bool shown = line < row.t_GiveItems.size() && row.t_GiveItems[line].active();
    t_GiveItems[line].SetActive(shown);
    if (shown) t_GiveItems[line].text = row.t_GiveItems[line].text;
  }
  popup.Open();
  BackStack::PushBackStack(this, &EventProductDetails::CloseDetail);
}

void EventProductDetails::CloseDetail() {
  currentProduct = {};
  popup.Close();
  BackStack::NormalPopBackStack(this, &EventProductDetails::CloseDetail);
}

void EventProductDetails::BuyButton() {
  // Buying comes first, because `CloseDetail` lets go of the row.
  if (PurchaseProduct* product = currentProduct.get()) product->Buy();
  CloseDetail();
}

}  // namespace game
