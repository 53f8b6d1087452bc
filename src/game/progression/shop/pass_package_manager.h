#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/inventory/etc_item_slot.h"
#include "game/progression/shop/purchase_product.h"
#include "game/shell/widgets/tap_menu.h"
#include "game/tables/item_count.h"
#include "game/tables/shop/product_info.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

class PassPackageGroup;

// One reward step of a pass, on its free or its paid track. A step is claimable when its `code` is its
// track's counter and the character has come as far as `conditionLevel`. Tapping it claims it, or shows the
// reward.
class PassPackageItem : public ui::Button {
 public:
  PassPackageItem(ui::Widget& parent, std::string name, PassPackageGroup& group, bool free, int code,
                  int conditionLevel, Etcitem_Info reward);

  // Draws the reward, and the place on the paid track.
  void Start();
  void Refresh();
  void RewardButton();
  // The level, or for the scenario pass the main quest, that the step waits for.
  int Progress() const;
  int Counter() const;

  PassPackageGroup& group;
  const bool free_;
  const bool scenario;
  const int code;
  const int conditionLevel;
  const Etcitem_Info reward;

  EtcItemSlot icon{*this, "icon"};
  ui::Text t_Count{*this, "t_Count"};
  ui::Text t_Name{*this, "t_Name"};
  ui::Panel rewardFrame{*this, "rewardFrame", ui::kHidden};
  ui::Panel clearFrame{*this, "clearFrame", ui::kHidden};
  ui::Panel lockMark{*this, "lockMark", ui::kHidden};
  ui::Text t_Level{*this, "t_Level"};
  ui::Image levelGage{*this, "levelGage"};
  ui::Panel levelFrame{*this, "levelFrame"};
};

// One pass: a buy row, a free track and a paid track. `count` is 0 until it is bought, then 1 more than the
// paid steps claimed; `freeCount` is the free steps claimed.
class PassPackageGroup : public ui::Panel {
 public:
  struct Terms {
    std::string productId;
    std::string nameKey;
    std::string icon;
    std::string saveKey, freeSaveKey;
    bool scenario = false;
    int price = 0;
    std::vector<Etcitem_Info> goods;
    // Both tracks reach the same places; the free one is counted from 0, the paid one from 1.
    std::vector<int> conditions;
    std::vector<Etcitem_Info> freeRewards, paidRewards;
  };

  PassPackageGroup(ui::Widget& parent, std::string name, Terms terms);

  void Init();
  // Redraws the steps and the dots.
  void Refresh();
  void CountSave();
  // After the store's purchase: its goods as local mail, and the paid track opened.
  void Buy();
  // Whether a step waits to be claimed.
  bool Alerting() const { return alert.active(); }

  const Terms terms;
  // The record of its buy row, which lives outside the shop table.
  ProductInfo record;
  int count = 0;
  int freeCount = 0;

  // Drawn by the pass's own layout.
  PurchaseProduct product{*this, "product", ""};
  ui::Panel lockButton{*this, "bought", ui::kHidden};
  ui::Panel alert{*this, "alert", ui::kHidden};
  ui::List<PassPackageItem> freePassItems{*this, "free"};
  ui::List<PassPackageItem> passItems{*this, "paid"};
};

// The four passes, on a page of the shop: three growth passes that open by character level and one scenario
// pass that opens by main quest.
class PassPackageManager : public engine::Manager<PassPackageManager> {
 public:
  PassPackageManager();
  ~PassPackageManager() override;

  void AlertRefresh();
  // The pass that the store sells under this id, if any.
  PassPackageGroup* PassOf(std::string_view productId);
  void PriceRefresh();
  // The shop, at the pass tab and the pass of `tab`.
  void Open(int tab = 0);

 private:
  struct Window;
  void OnFirstFrame() override;

  std::unique_ptr<Window> window_;

 public:
  PassPackageGroup &growPackage, &growPackage_2, &growPackage_3, &scenarioPass;
  // The dot of the passes' button in the main menu. The dots of the shop's pass tab and of the shop's button
  // light with it.
  ui::Panel& passMainAlert;
};

}  // namespace game
