/*
 * Makes one visit to the crafting window in two parts: first crafts and material plans, then
 * exchanges between materials, grade by grade. The managers' lists tell what is possible, but the
 * actions go through taps on widgets, with the paths of the entries built from their places in
 * their lists. Whether an action worked is read from the held counts before and after it, not from
 * the window.
 */
#include <algorithm>

#include "game/equipment_growth/crafting/making_item.h"
#include "game/equipment_growth/crafting/making_manager.h"
#include "game/equipment_growth/crafting/material_exchange_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/rune_db.h"
#include "platform/ui/list.h"
#include "sim/habits.h"

namespace sim {
namespace {

using namespace game;

constexpr int kMostCraftsAVisit = 5;
constexpr int kPlansAVisit = 3;

// The row's parent must be a list, since the cast does not check it.
int IndexIn(const ui::Widget& row) { return static_cast<const ui::ListBase*>(row.parent())->IndexOf(row); }

// Only the difference between two calls is used: a craft that eats 10 materials and gives 1 lowers
// the sum by 9.
std::int64_t Stock() {
  std::int64_t stock = 0;
  for (const ErcItem_info& row : EtcItemDB::instance().etcItems_info) stock += row.count;
  for (const Rune_info& row : RuneDB::instance().runes_info) stock += row.count;
  return stock;
}

// Its main tab, its sub-tab and the entry itself.
void Choose(Player& player, const MakingItem& entry) {
  // The entry's list is itself a row among the lists of its page, and its place there is also the
  // number of the sub-tab.
  const int list = IndexIn(*entry.parent());
  player.Tap(fmt::format("crafting/tabs/{}", entry.mainCategory));
  player.Tap(fmt::format("crafting/pages/{}/subTabs/{}", entry.mainCategory, list));
  player.Tap(fmt::format("crafting/pages/{}/lists/{}/{}", entry.mainCategory, list, IndexIn(entry)));
}

// Whatever can be crafted now, one of each; then the planner, for the materials of the first entries that it
// can plan from what is held, taking turns from one visit to the next.
void CraftAndPlan(Player& player) {
  MakingManager& crafting = MakingManager::instance();
  player.OpenFromMenu("crafting");
  int crafts = 0;
  for (const engine::Handle<MakingItem>& entry : crafting.MakingItems) {
    // Only crafts that changed the stock are counted, so a failed attempt does not use up the
    // limit.
    if (crafts == kMostCraftsAVisit) break;
    if (!entry || !entry->alert.active()) continue;
    Choose(player, *entry);
    const std::int64_t before = Stock();
    player.Tap("crafting/details/craft");
    player.AnswerPrompts();
    if (Stock() != before) ++crafts, player.Used("crafting");
  }

  const std::vector<engine::Handle<MakingItem>>& entries = crafting.MakingItems;
  // The turn follows the clock, so that one seed still gives one game.
  auto planFrom = static_cast<std::size_t>(player.game.utcMilliseconds() / 60'000) * kPlansAVisit;
  // In minute 7 the start is 21, so with 50 entries this looks at 21, 22 and 23, and in minute 8
  // at 24 to 26. An entry that is skipped still uses up a try.
  for (int tries = 0; tries < kPlansAVisit && !entries.empty(); ++tries) {
    const engine::Handle<MakingItem>& entry = entries[planFrom++ % entries.size()];
    if (!entry || !entry->isEtcItem || entry->alert.active()) continue;
    Choose(player, *entry);
    // Only the entries that have materials to plan offer it.
    if (!player.Awaits("crafting/details/autoCraft", 1)) continue;
    player.Tap("crafting/details/autoCraft");
    if (!player.Awaits("autoCraft/ok", 1)) continue;
    const std::int64_t before = Stock();
    player.Tap("autoCraft/ok");
    player.AnswerPrompts();
    if (Stock() != before) player.Used("auto-craft");
    player.TryTap("autoCraft/close");
  }
}

// At each grade, a third of the surplus of the most plentiful material for the scarcest one.
void ExchangeMaterials(Player& player) {
  constexpr int kLeastSurplus = 30;
  MaterialExchangeManager& exchange = MaterialExchangeManager::instance();
  player.Tap(fmt::format("crafting/tabs/{}", MakingManager::kExchangePage));
  const auto held = [](const MaterialExchangeBase& entry) {
    return EtcItemDB::instance().Row(static_cast<EtcItems>(entry.id)).count;
  };
  for (int grade = 0; grade < exchange.categoryActive.size(); ++grade) {
    player.Tap(fmt::format("crafting/exchange/grades/{}", grade));
    if (exchange.useMaterialContent.size() < 2) continue;
    const MaterialExchangeBase* most = nullptr;
    for (const MaterialExchangeBase& entry : exchange.useMaterialContent) {
      if (!most || held(entry) > held(*most)) most = &entry;
    }
    if (!most || held(*most) < kLeastSurplus) continue;
    player.Tap(*most);
    const MaterialExchangeBase* scarcest = nullptr;
    for (const MaterialExchangeBase& entry : exchange.exchangeMaterialContent) {
      if (entry.id != most->id && (!scarcest || held(entry) < held(*scarcest))) scarcest = &entry;
    }
    // The larger holding must be more than twice the smaller: 90 against 30 passes, as 60 is below
    // 90. The count is then 30 divided by kGiven, rounded down; a difference under twice kGiven
    // gives 0 and no exchange.
    if (!scarcest || held(*scarcest) * 2 >= held(*most)) continue;
    const std::int64_t count = (held(*most) - held(*scarcest)) / (2 * MaterialExchangeManager::kGiven);
    if (count <= 0) continue;
    player.Tap(*scarcest);
    if (!player.Awaits("craftExchangeKeypad/exchange", 1)) continue;
    player.Tap(fmt::format("craftExchangeKeypad/keypad/key/{}", 15));
    // Typed digit by digit from the left: 12 is key 1, then key 2.
    for (const char digit : std::to_string(count))
      player.Tap(fmt::format("craftExchangeKeypad/keypad/key/{}", digit - '0'));
    const std::int64_t before = held(*most);
    player.Tap("craftExchangeKeypad/exchange");
    player.TryTap("confirm/ok");
    player.AnswerPrompts();
    if (held(*most) < before) player.Used("material exchange");
    player.TryTap("craftExchangeKeypad/close");
  }
}

}  // namespace

// The order matters: the exchange starts by tapping a tab of the crafting window, which the first
// part opens.
void CraftWhatItCan(Player& player) {
  CraftAndPlan(player);
  ExchangeMaterials(player);
}

}  // namespace sim
