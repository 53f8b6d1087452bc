#pragma once

#include <cstdint>
#include <vector>

#include "game/tables/world/floor_dbs.h"

// What the Tower of Trials reads of its table, as formulas.
namespace game {

using TrialFloors = std::vector<ChoiceTowerDB::ChoiceTower>;

// Stage `stage` of floor `floor` fights the row that many above; past the top of the table, the last row.
ChoiceTowerDB::ChoiceTower& RowOfStage(TrialFloors& floors, int floor, int stage);
// A tenth of the combat power of what the floor ends with: its boss on boss floors, else its enemy.
double RecommendedPower(const ChoiceTowerDB::ChoiceTower& row, bool bossFloor);
// A sweep of `count` floors from `from` pays the floors' reward counts, in pieces whatever the rows' items.
std::int64_t SweepPieces(const TrialFloors& floors, int from, int count);

}  // namespace game
