#pragma once

#include <string>

#include "game/tables/shop/product_info.h"
#include "platform/engine/handle.h"
#include "platform/ui/widget.h"

namespace game {

// The row of a product that is sold for money, in a list of the shop (`ShopRows`).
// UNBUILT: it shows nothing until its layout is there.
class PurchaseProduct : public ui::Panel {
 public:
  PurchaseProduct(ui::Widget& parent, std::string name) : Panel(parent, std::move(name), ui::kHidden) {}

  // Binds the row to its record, both ways.
  void Initialized(ProductInfo& productInfo) {  // UNBUILT
    info = &productInfo;
    productInfo.purchaseProduct = this;
  }
  // Redraws its purchase limit.
  void Refresh() {}  // UNBUILT

  ProductInfo* info = nullptr;
  // The package that shares this one's purchase limit.
  engine::Handle<PurchaseProduct> linkProduct;
};

}  // namespace game
