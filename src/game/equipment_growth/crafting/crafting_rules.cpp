/*
 * Looks up craftable rows by key, compares recipes with the stock, and plans a craft through its
 * intermediates. A plan starts in PlanAutoCraft, which sends each material of the target through
 * Planner::Visit. The visits share one plan and one gold sum, and may record more than the stock
 * holds; whether the stock suffices is decided once at the end, over the summed amounts.
 */
#include "game/equipment_growth/crafting/crafting_rules.h"

#include <algorithm>
#include <limits>

#include "game/inventory/inventory_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"

namespace game {
namespace {

// The last depth that expands a short intermediate. There, one that the whole stock covers is taken whole,
// whatever the plan already takes of it; at `kDeepest` nothing is expanded.
constexpr int kDeepestExpansion = 6;
// This limit also ends the recursion for a recipe that leads back to itself.
constexpr int kDeepest = 7;

class Planner {
 public:
  explicit Planner(const std::vector<ErcItem_info>& rows) : rows_(rows) {}

  // Records what is taken of one item and passes any shortfall on to its recipe. With a need of
  // 10, a stock of 4 and a recipe asking for 3 of a material, it takes 4 and visits that material
  // with (10 - 4) * 3 = 18.
  void Visit(int code, std::int64_t need, int depth) {
    const ErcItem_info& row = rows_.at(code);
    const std::int64_t stock = row.count;
    // The gold counts one craft for every standard amount missing, against the whole stock.
    if (stock < need && row.standardAmount > 0) {
      // The division is whole: 23 missing at a standard amount of 10 count as 2 crafts.
      gold += (need - stock) / row.standardAmount * row.making_Cost;
    }
    if (depth >= kDeepest) return Add(code, need);
    const bool craftable = !row.making_Recipe.empty();
    // An item without a recipe is recorded at its full need even when the stock is short, which is
    // what makes Covered fail later.
    if (!craftable || (depth == kDeepestExpansion && stock >= need)) return Add(code, need);

    std::int64_t taken = 0;
    if (std::int64_t* planned = Find(code)) {
      // Only what earlier branches have left can be taken. With a stock of 10 and 8 already
      // planned, a need of 5 takes 2 and expands 3. `planned` points into `plan`, so it must not
      // be used once Add has run, as the vector may move.
      const std::int64_t left = stock - *planned;
      if (left >= need) return Add(code, need);
      taken = left < 1 ? 0 : left;
    } else {
      if (stock >= need) return Add(code, need);
      taken = stock;
    }
    Add(code, taken);
    for (const Making_Material& material : row.making_Recipe) {
      Visit(material.itemType, (need - taken) * material.itemCount, depth + 1);
    }
  }

  bool Covered() const {
    return std::ranges::all_of(
        plan, [this](const auto& entry) { return rows_.at(entry.first).count >= entry.second; });
  }

  CraftPlan plan;
  std::int64_t gold = 0;

 private:
  std::int64_t* Find(int code) {
    const auto found = std::ranges::find(plan, code, &CraftPlan::value_type::first);
    return found == plan.end() ? nullptr : &found->second;
  }
  // Keeps a single entry per code, so that Covered compares the sum of all branches with the
  // stock.
  void Add(int code, std::int64_t amount) {
    if (std::int64_t* planned = Find(code)) {
      *planned += amount;
    } else {
      plan.emplace_back(code, amount);
    }
  }

  const std::vector<ErcItem_info>& rows_;
};

}  // namespace

Craftable& RowOf(EntryKey key) {
  switch (key.kind) {
    case CraftKind::장비:
      return ItemDB::instance().items_info.at(key.code);
    case CraftKind::룬:
      return RuneDB::instance().runes_info.at(key.code);
    default:
      return EtcItemDB::instance().etcItems_info.at(key.code);
  }
}

int GradeOf(EntryKey key) {
  switch (key.kind) {
    case CraftKind::장비:
      return Code(ItemDB::instance().items_info.at(key.code).grade);
    case CraftKind::룬:
      return Code(RuneDB::instance().runes_info.at(key.code).grade);
    default:
      return Code(EtcItemDB::instance().etcItems_info.at(key.code).grade);
  }
}

std::int64_t StockOf(const Making_Material& material) {
  InventoryManager& bag = InventoryManager::instance();
  return material.rune ? bag.GetRuneCount(material.itemType)
                       : bag.GetEtcItemCount(EtcItems{material.itemType});
}

std::int64_t MaxCrafts(const std::vector<Making_Material>& recipe) {
  if (recipe.empty()) return 0;
  // The start value would be returned for an empty recipe, hence the early return above. Stocks of
  // 7 and 20 against needs of 3 and 5 allow min(2, 4) = 2 crafts; a material with a count of 0
  // allows none and is never divided by.
  std::int64_t fewest = std::numeric_limits<std::int64_t>::max();
  for (const Making_Material& material : recipe) {
    fewest = std::min(fewest, material.itemCount > 0 ? StockOf(material) / material.itemCount : 0);
  }
  return fewest;
}

// An empty recipe passes here, although MaxCrafts gives 0 for it.
bool CanCraftOnce(const std::vector<Making_Material>& recipe) {
  return std::ranges::all_of(
      recipe, [](const Making_Material& material) { return StockOf(material) >= material.itemCount; });
}

std::optional<AutoCraft> PlanAutoCraft(const std::vector<ErcItem_info>& rows, const ErcItem_info& target,
                                       std::int64_t count) {
  Planner planner(rows);
  for (const Making_Material& material : target.making_Recipe) {
    planner.Visit(material.itemType, material.itemCount * count, 1);
  }
  if (!planner.Covered()) return std::nullopt;
  return AutoCraft{std::move(planner.plan), planner.gold};
}

}  // namespace game
