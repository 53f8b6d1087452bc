#pragma once

#include <string>

#include "game/progression/shop/purchase_product.h"
#include "game/shell/hub.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

// A paid row of the event window's holiday tab: the shop's row, with a button for its details.
class HolidayProduct : public PurchaseProduct {
 public:
  HolidayProduct(ui::Widget& parent, std::string name);

  ui::Button detailButton;
};

// The details of a holiday row, with its price and a button to buy it.
class EventProductDetails : public engine::Manager<EventProductDetails> {
 public:
  // As many as a paid row can have.
  static constexpr int kGiveLines = 8;

  // Shows the row that the shop's record of that paid product is bound to.
  void OpenDetail(const std::string& productId);
  void CloseDetail();
  void BuyButton();
  bool IsOpen() const { return popup.on; }

  engine::Handle<PurchaseProduct> currentProduct;
  PopupController_Blur popup{Overlays(), "eventProduct", "progression/events/EventProduct.qml"};
  ui::Image product_Icon{popup, "product_Icon"};
  ui::Text t_Name{popup, "t_Name"};
  ui::Text t_Price{popup, "t_Price"};
  ui::List<ui::Text> t_GiveItems{popup, "t_GiveItems", kGiveLines};
  ui::Text t_Mileage{popup, "t_Mileage"};
  ui::Panel originalPrice{popup, "originalPrice"};
  ui::Text t_OriginalPrice{originalPrice, "t_OriginalPrice"};
  ui::Button buyButton{popup, "buy", [this] { BuyButton(); }};
  ui::Button closeButton{popup, "close", [this] { CloseDetail(); }};
};

}  // namespace game
