/*
 * Turns stat points and gold into growth by reading the managers for the decision and tapping the
 * windows for the act. Both loops choose afresh before each tap, so a tap can change what the next
 * one buys.
 */
#include <algorithm>

#include "game/characters/staged_growth/pog_manager.h"
#include "game/characters/stats/status_manager.h"
#include "game/inventory/goods_manager.h"
#include "sim/habits.h"

namespace sim {

using namespace game;

// Two points of strength for one of health.
void SpendStatPoints(Player& player) {
  const StatusManager& stats = StatusManager::instance();
  if (stats.statPoint == 0) return;
  player.OpenFromMenu("stats");
  const auto planned = [&stats](Status_Type type) {
    return stats.status.at(Code(type)) + stats.grow_status.at(Code(type));
  };
  for (int points = stats.statPoint; points > 0; --points) {
    // A tie goes to strength: at 10 strength and 5 health, 10 < 10 fails and strength is tapped;
    // at 11 and 5, health is next.
    const bool frail = 2 * planned(Status_Type::체력) < planned(Status_Type::힘);
    player.Tap(fmt::format("stats/stats/{}/plus", Code(frail ? Status_Type::체력 : Status_Type::힘)));
  }
  player.Tap("stats/apply");
}

// The cheapest line first, with no more than half of the gold.
void BuyStagedGrowth(Player& player) {
  constexpr int kMostPurchases = 40;
  const POGManager& track = POGManager::instance();
  const auto gold = [] { return GoodsManager::instance().GetGoods(Goods::Gold); };
  // A full line costs more than any budget, so it is picked only when all are full, and then the
  // loop ends.
  const auto price = [&track](const POG& line) { return track.IsFull(line) ? INT64_MAX : line.consomeGold; };
  // Fixed before the first purchase; taken anew each time, it would let the spending go past half.
  const std::int64_t kept = gold() / 2;
  for (int purchases = 0; purchases < kMostPurchases; ++purchases) {
    const auto line = std::ranges::min_element(track.pogs, {}, price);
    if (price(*line) > gold() - kept) return;
    if (purchases == 0) player.OpenFromMenu("stagedGrowth");
    player.Tap(fmt::format("stagedGrowth/lines/{}/levelUp", line - track.pogs.begin()));
  }
}

}  // namespace sim
