/*
 * Stateless formulas over the floor table.
 */
#include "game/world/modes/choice_tower/choice_tower_rules.h"

#include <algorithm>

#include "game/combat/enemies/enemy_details.h"

namespace game {
namespace {

constexpr double kRecommendedShare = 0.1;

}  // namespace

ChoiceTowerDB::ChoiceTower& RowOfStage(TrialFloors& floors, int floor, int stage) {
  // With 100 rows, floor 98 at stage 3 gives 101, held to row 99.
  return floors.at(std::min<std::size_t>(static_cast<std::size_t>(floor + stage), floors.size() - 1));
}

double RecommendedPower(const ChoiceTowerDB::ChoiceTower& row, bool bossFloor) {
  return kRecommendedShare * EnemyDetails::GetCombatPower(bossFloor ? row.boss_info : row.enemy_info);
}

std::int64_t SweepPieces(const TrialFloors& floors, int from, int count) {
  std::int64_t pieces = 0;
  // From 10 with count 3 this adds rows 10, 11 and 12. Row 13 is where the sweep arrives, still to
  // be won.
  for (int floor = from; floor < from + count; ++floor) pieces += floors.at(floor).reward.count;
  return pieces;
}

}  // namespace game
