#include <algorithm>
#include <array>

#include "game/characters/level/level_system.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/shop/ad_product.h"
#include "game/progression/shop/basic_product.h"
#include "game/progression/shop/exchange_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/shop/product_info.h"
#include "game/tables/shop/shop_db.h"
#include "platform/engine/handle.h"
#include "sim/habits.h"

namespace sim {
namespace {

using namespace game;
using enum EtcItems;

// What a player who pays nothing buys: for gold, the daily scrolls, incubators, eggs and boxes; for the
// diamonds that play earns, a ticket of each mode and a pet book once the last one is spent.
struct Wish {
  EtcItems goods;
  EtcItems price;
  // The share of the holding that the day's purchases may take.
  double share;
};
constexpr std::array kWishes{
    Wish{무기강화주문서, 골드, 0.25}, Wish{방어구강화주문서, 골드, 0.25}, Wish{장신구강화주문서, 골드, 0.25},
    Wish{부화기, 골드, 0.1},          Wish{일반알상자, 골드, 0.1},        Wish{일반장비상자, 골드, 0.1},
    Wish{던전초대장, 다이아, 0.5},    Wish{보스초대장, 다이아, 0.5},      Wish{그림자전장열쇠, 다이아, 0.5},
    Wish{소환수의서, 다이아, 0.5},
};
// Bought one at a time, once the last is spent: the tickets, and the book that rerolls a pet's lines.
constexpr bool IsTicket(EtcItems goods) {
  return goods == 던전초대장 || goods == 보스초대장 || goods == 그림자전장열쇠 || goods == 소환수의서;
}

std::int64_t Held(EtcItems item) { return InventoryManager::instance().GetEtcItemCount(item); }

// The tab that shows a category of the shop.
const char* TabOf(int category) {
  switch (static_cast<ShopCategory>(category)) {
    case ShopCategory::골드:
      return "gold";
    case ShopCategory::편의성:
      return "convenience";
    case ShopCategory::소환수:
      return "pets";
    case ShopCategory::장비_재료:
      return "equipment";
    case ShopCategory::게임_전투:
      return "battle";
    default:
      return nullptr;
  }
}

// How many units of the product the wish allows now; 0 for none.
int Wanted(const ProductInfo& product, const Wish& wish) {
  if (!product.available || product.giveItem.empty() || product.giveItem.front().type != wish.goods ||
      product.consomeItem.type != wish.price || product.consomeItem.count <= 0 || product.LimitReached() ||
      product.levelLimit > LevelSystem::instance().level || !TabOf(product.category) || !product.product)
    return 0;
  const std::int64_t affordable =
      static_cast<std::int64_t>(static_cast<double>(Held(wish.price)) * wish.share) /
      product.consomeItem.count;
  std::int64_t count = IsTicket(wish.goods) ? (Held(wish.goods) == 0 ? 1 : 0) : affordable;
  if (product.Limited())
    count = std::min<std::int64_t>(count, product.limitCount - product.currentLimitCount);
  return static_cast<int>(std::clamp<std::int64_t>(count, 0, affordable));
}

void TypeCount(Player& player, int count) {
  player.Tap(fmt::format("shopKeypad/keypad/key/{}", 15));
  for (const char digit : std::to_string(count))
    player.Tap(fmt::format("shopKeypad/keypad/key/{}", digit - '0'));
}

// Through the keypad and the confirmation; says whether it was paid.
bool BuyThroughKeypad(Player& player, const BasicProduct& row, int count, EtcItems price) {
  const std::int64_t before = Held(price);
  player.Tap(row.buyButton);
  if (!player.game.Reachable("shopKeypad/buy")) return false;
  count > 0 ? TypeCount(player, count) : player.Tap(fmt::format("shopKeypad/keypad/key/{}", 17));
  player.Tap("shopKeypad/buy");
  player.TryTap("shopConfirm/ok");
  player.AnswerPrompts();
  return Held(price) < before;
}

}  // namespace

void BuyInTheShop(Player& player) {
  bool open = false;
  for (ProductInfo& product : ShopDB::instance().products) {
    for (const Wish& wish : kWishes) {
      const int count = Wanted(product, wish);
      if (count == 0) continue;
      if (!std::exchange(open, true)) player.OpenFromMenu("shop");
      player.Tap(fmt::format("shop/tabs/{}", TabOf(product.category)));
      if (BuyThroughKeypad(player, *product.product, count, wish.price)) player.Used("shop");
    }
  }
}

// The rewards for watching an ad, whenever their wait is over.
void WatchShopAds(Player& player) {
  bool open = false;
  for (const engine::Handle<AdProduct>& row : AdProducts::instance().rows) {
    // A row redraws its wait only while it is shown, so the clock says when it is over.
    if (!row || !(ServerTimeManager::DeviceTimeInKorea() > row->UnlockTime())) continue;
    if (!std::exchange(open, true)) {
      player.OpenFromMenu("shop");
      player.Tap("shop/tabs/free");
    }
    if (!player.Awaits(row->buyButton.Path(), 1)) continue;
    player.Tap(row->buyButton);
    if (player.Awaits("standIn/complete")) {
      player.Tap("standIn/complete");
      player.Used("ads");
    }
    player.AnswerPrompts();
  }
}

// Each token that pays for something buys as much as it can of the dearest row that it pays for.
void ExchangeTokens(Player& player) {
  ExchangeManager& exchange = ExchangeManager::instance();
  if (!exchange.mainAlert.active()) return;
  player.OpenFromMenu("exchange");
  for (int tab = 0; tab < ExchangeManager::kCategories; ++tab) {
    if (!exchange.tap[tab].alert.active()) continue;
    const BasicProduct* dearest = nullptr;
    for (const engine::Handle<BasicProduct>& row : exchange.categorieByProducts[tab].products) {
      if (row && row->alert.active() && (!dearest || row->UnitPrice() > dearest->UnitPrice()))
        dearest = &*row;
    }
    if (!dearest) continue;
    player.Tap(exchange.tap[tab]);
    if (BuyThroughKeypad(player, *dearest, 0, ExchangeManager::kTokens[tab])) player.Used("token exchange");
  }
}

}  // namespace sim
