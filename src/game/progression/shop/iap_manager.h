#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/object.h"

namespace game {

// Purchases for money.
// UNBUILT: only what others call. A paid blessing goes to `CubeOriginBlessManager::Grant`.
class IAPManager : public engine::Manager<IAPManager> {
 public:
  struct Product {
    double price = 0;
    std::string currencyCode;
  };

  // Null while the store's catalogue lacks it.
  const Product* GetProduct(std::string_view productId) const {
    const auto found = catalogue.find(productId);
    return found == catalogue.end() ? nullptr : &found->second;
  }
  void OnPurchase(std::string_view /*productId*/) {}

  // By product id. Empty until the store has answered.
  std::map<std::string, Product, std::less<>> catalogue;
};

}  // namespace game
