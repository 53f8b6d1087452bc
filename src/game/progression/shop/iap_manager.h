#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace game {

struct ProductInfo;

// Purchases for money, through the device's store. Its catalogue is loaded once for the run: every paid row
// of the shop table, and the offers of content/settings/paid.json (passes, costumes, blessings).
class IAPManager : public engine::Manager<IAPManager> {
 public:
  using Product = device::Billing::Product;

  IAPManager();
  ~IAPManager() override;

  // Null while the store's catalogue is not loaded, or lacks it.
  const Product* GetProduct(std::string_view productId) const;
  bool CatalogueLoaded() const;
  // Whether the store has refused to load the catalogue; nothing paid can be bought then.
  bool catalogueFailed = false;

  // Buys it: the busy overlay stays on until the store answers. Nothing happens before the catalogue is in.
  void OnPurchase(std::string_view productId);
  // Redraws every price once the catalogue is in.
  void PriceRefresh();

  // The confirmation that two products ask before they are bought.
  void ImmediatelyAlert(std::string_view key);
  void ImmediatelyOK();
  void ImmediatelyCancel();

  // Every id that the catalogue asks the store for.
  std::vector<std::string> productIds;
  // The id waiting for the confirmation.
  std::string immediatelyKey;

 private:
  struct Window;

  void OnFirstFrame() override;
  void LoadCatalogue();
  void OnPurchaseComplete(const device::Billing::Purchase& purchase);
  // The goods of a shop product, as local mail; and its purchase counted.
  // With the server's date that the purchase read; none when the server gave none.
  void GrantShopProduct(ProductInfo& product, std::optional<text::DateTime> today);
  void StartMaterialDoubling(std::optional<text::DateTime> today);
  void Track(const device::Billing::Purchase& purchase);

  // What the catalogue asks the store for.
  std::vector<Product> offers_;
  std::unique_ptr<Window> window_;
};

}  // namespace game
