#pragma once

#include <memory>

#include "platform/engine/object.h"

namespace game {

class BasicProduct;
class PurchaseProduct;
class RewardReveal;
struct ProductInfo;

// What a product holds, turned up tile by tile in a pop-up. The rows of the shop and the exchange open it.
class ExchangeItemManager : public engine::Manager<ExchangeItemManager> {
 public:
  ExchangeItemManager();
  ~ExchangeItemManager() override;

  void ProductView(const BasicProduct& product);
  void PackageProductView(const PurchaseProduct& product);
  // During the reveal it turns up the rest; after it, it closes.
  void Close();

  const std::unique_ptr<RewardReveal> popup;

 private:
  void Reveal(const ProductInfo& product);
};

}  // namespace game
