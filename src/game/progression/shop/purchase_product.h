#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

struct ProductInfo;

// The row of a product that is sold for money: a paid row or a package in a list of the shop (`ShopRows`), a
// pass's buy row or an offer of the event window. It has one give line more than its product has goods, for a
// line of its own. Where a layout around it draws it, it has none of its own.
class PurchaseProduct : public ui::Panel {
 public:
  static constexpr const char* kCard = "progression/paid/PaidCard.qml";

  PurchaseProduct(ui::Widget& parent, std::string name, std::string layout = kCard);

  // Binds the row to its record, both ways, and draws it.
  void Initialized(ProductInfo& productInfo);
  void AllInitialized(ProductInfo& productInfo);
  // The limit line.
  void Refresh();
  // The price lines, from the store's catalogue.
  void PriceRefresh();
  void Buy();
  void DropInfoButton();
  // What it holds, in the contents view.
  void ShowContents();

  ProductInfo* info = nullptr;
  // A second row that mirrors this one's purchase count.
  engine::Handle<PurchaseProduct> linkProduct;

  ui::Image product_Icon{*this, "product_Icon"};
  ui::Text t_Name{*this, "t_Name"};
  ui::Text t_Limit{*this, "t_Limit"};
  ui::Button buyButton{*this, "buy", [this] { Buy(); }};
  ui::Text t_Price{buyButton, "label"};
  ui::List<ui::Text> t_GiveItems{*this, "t_GiveItems"};
  ui::Text t_Mileage{*this, "t_Mileage", ui::kHidden};
  ui::Button dropPotionInfoButton{*this, "dropInfo", [this] { DropInfoButton(); }, ui::kHidden};
  ui::Panel benefitTag{*this, "benefitTag", ui::kHidden};
  ui::Text t_Benefits{benefitTag, "t_Benefits"};
  ui::Panel originalPrice{*this, "originalPrice", ui::kHidden};
  ui::Text t_OriginalPrice{originalPrice, "t_OriginalPrice"};
  ui::Panel eventTag{*this, "eventTag", ui::kHidden};
  ui::Button contentsButton{*this, "contents", [this] { ShowContents(); }};

 private:
  // Every showing: the reset of a period that is over.
  void Shown();
  void DrawGoods();
};

}  // namespace game
