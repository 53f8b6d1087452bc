#pragma once

#include <string>
#include <vector>

#include "game/tables/shop/product_info.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"

namespace game {

// The token exchange's products, whose limits are always the character's. It loads on its first frame, and
// then builds the exchange.
class ExchangeDB : public engine::Manager<ExchangeDB> {
 public:
  std::string directory = TableSetting("ExchangeDB", "directory");
  std::vector<ProductInfo> products;

 private:
  void OnFirstFrame() override;
};

}  // namespace game
