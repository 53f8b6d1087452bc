#pragma once

#include <memory>

#include "platform/engine/object.h"

namespace game {

class CountPopup;
class EtcItem;
struct ErcItem_info;

// Uses and sells misc items, and asks how many.
class EtcItemManager : public engine::Manager<EtcItemManager> {
 public:
  EtcItemManager();
  ~EtcItemManager() override;

  // The one place that says what using each item does.
  void Use(EtcItem& tile, int count);
  // Leads to the window in which the item is of use.
  void HyperLink(const EtcItem& tile);
  // Whether that window is there to lead to.
  static bool LeadsSomewhere(const ErcItem_info& row);

  void BatchUsePopupOpen(EtcItem& tile);
  void BatchUsePopupClose();
  void batchOK();

  void SellPopupOpen(EtcItem& tile);
  void SellPopupClose();
  void SellOK();

  // What the open pop-up works on.
  engine::Handle<EtcItem> currentItem;
  const std::unique_ptr<CountPopup> batchPopup, sellPopup;

 private:
  void RefreshSalePrice();
  // Toasts the reason when it says no.
  bool AcceptsCount(int count) const;
};

}  // namespace game
