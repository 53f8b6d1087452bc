#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/tables/shop/product_info.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"

namespace game {

// The shop's products. It loads on its first frame, when the misc items are there, and then builds the shop.
class ShopDB : public engine::Manager<ShopDB> {
 public:
  std::string directory = TableSetting("ShopDB", "directory");
  std::vector<ProductInfo> products;
  // The first product of each `limitSaveKey`.
  std::map<std::string, ProductInfo*, std::less<>> PurchaseProducts;

 private:
  void OnFirstFrame() override;
  void ReopenDoublePackages();
};

}  // namespace game
