#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/tables/items/recipe.h"

namespace game {

struct ErcItem_info;

// The three kinds of craftable rows.
enum class CraftKind { 기타아이템, 장비, 룬 };

// Names a craftable row apart from its display name, which two rows may share.
struct EntryKey {
  CraftKind kind = CraftKind::기타아이템;
  int code = 0;
  auto operator<=>(const EntryKey&) const = default;
};

// The row of the tables that the key names. Throws for a code outside its table.
Craftable& RowOf(EntryKey key);

// The grade's number of the row that the key names.
int GradeOf(EntryKey key);
// What the character holds of one material: runes for a rune material, misc items otherwise.
std::int64_t StockOf(const Making_Material& material);
// The crafts the stock allows, the smallest quotient over the materials; gold is not counted. An empty
// recipe allows none.
std::int64_t MaxCrafts(const std::vector<Making_Material>& recipe);
// Whether one craft's materials are all in stock.
bool CanCraftOnce(const std::vector<Making_Material>& recipe);

// How much of each misc item a plan takes from stock, by code, in the order in which it was first met.
using CraftPlan = std::vector<std::pair<int, std::int64_t>>;

struct AutoCraft {
  CraftPlan plan;
  // Of the intermediate crafts only; the target's own crafts are the caller's to add.
  std::int64_t gold = 0;
};

// Plans `count` crafts of `target` from the misc items of `rows` (by code, with their stock in `count`):
// takes what is in stock and expands each short intermediate into its recipe, down to seven levels. None
// when the stock does not cover what the plan takes.
std::optional<AutoCraft> PlanAutoCraft(const std::vector<ErcItem_info>& rows, const ErcItem_info& target,
                                       std::int64_t count);

}  // namespace game
