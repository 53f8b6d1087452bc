#pragma once

#include <cstdint>
#include <string>

#include "game/inventory/etc_item_slot.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

struct ProductInfo;

// A cover over a row that a gate keeps closed. It takes every tap on the row, so the buy button under it
// cannot be pressed.
class ShopLock : public ui::Button {
 public:
  ShopLock(ui::Widget& parent, std::string name) : Button(parent, std::move(name), {}, ui::kHidden) {}

  ui::Text t_Level{*this, "t_Level"};
};

// A row of the shop or of the token exchange that sells for a currency or a misc item, through the shop's
// count keypad (progression/shop/BasicProduct.qml). Each time it is shown it starts a period that is over
// anew and draws its gates.
class BasicProduct : public ui::Panel {
 public:
  static constexpr int kGiveLines = 3;

  BasicProduct(ui::Widget& parent, std::string name);

  void Initialized(ProductInfo& productInfo);
  // The purchase limit.
  void Refresh();
  void Buy();
  // Lights the dot when one unit is affordable.
  bool AlertRefresh();

  // One unit's amount and price.
  std::int64_t UnitAmount() const;
  std::int64_t UnitPrice() const;
  bool GivesGold() const;
  void ShowContents();

  ProductInfo* info = nullptr;
  bool exchange = false;
  int exchangeCategorie = 0;

  EtcItemSlot item_Info{*this, "item"};
  ui::Text t_Name{*this, "t_Name"};
  ui::List<ui::Text> t_GiveItems{*this, "lines"};
  ui::Text t_Limit{*this, "t_Limit"};
  ui::Panel alert{*this, "alert", ui::kHidden};
  ui::Panel eventTag{*this, "eventTag", ui::kHidden};
  ui::Image consome_Icon{*this, "priceIcon"};
  ui::Text t_ConsomeCount{*this, "price"};
  ui::Button buyButton{*this, "buy", [this] { Buy(); }};
  // What it holds, in the contents view.
  ui::Button contentsButton{*this, "contents", [this] { ShowContents(); }};
  ShopLock LevelLock{*this, "levelLock"};
  ui::Text& t_LockLevel = LevelLock.t_Level;
  ShopLock guildLevelLock{*this, "guildLock"};
  ui::Text& t_GuildLockLevel = guildLevelLock.t_Level;

 private:
  void Shown();
  void ShowLock(ShopLock& lock, bool shown);
};

}  // namespace game
