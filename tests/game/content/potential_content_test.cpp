#include <numeric>

#include "content_check.h"
#include "game/equipment_growth/potential/potencial_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/tables/named_enum.h"
#include "game/tables/options/potencial_db.h"

// What the potential tab takes for granted about its scene values and the potential sheet.
namespace game {
namespace {

using PotentialContent = ContentTest;

TEST_F(PotentialContent, TheWeightsAndChancesFitTheLinesAndTiers) {
  const PotencialManager& potential = PotencialManager::instance();
  // One growth chance for each number of lines that can still grow, per mille.
  ASSERT_EQ(potential.probability.size(), std::size_t{ItemRecord::kMaxPotentialLines});
  for (int chance : potential.probability) {
    EXPECT_GE(chance, 0);
    EXPECT_LE(chance, 1000);
  }
  // A tier draw walks the weights up to the scale; a weight beyond the seventh would name a missing tier.
  for (const std::vector<int>* weights :
       {&potential.option_Probability, &potential.jerathOption_Probability}) {
    EXPECT_LE(weights->size(), std::size_t{PotencialManager::kTierCount});
    EXPECT_TRUE(std::ranges::all_of(*weights, [](int weight) { return weight >= 0; }));
    EXPECT_EQ(std::accumulate(weights->begin(), weights->end(), 0), potential.optionTotal);
  }
  // Every ability kind has a row, with a value for each tier, and each grade of lines has its colour.
  const auto& rows = PotencialDB::instance().potencialOptions;
  ASSERT_EQ(std::ssize(rows), kMemberCount<Item_Ability_Type>);
  for (const PotencialOptions& row : rows) EXPECT_EQ(std::ssize(row.values), PotencialManager::kTierCount);
  EXPECT_EQ(InventoryManager::instance().potencial_Colors.size(),
            std::size_t{ItemRecord::kMaxPotentialLines});
  EXPECT_GE(std::ssize(InventoryManager::instance().grade_Images), PotencialManager::kTierCount);
}

}  // namespace
}  // namespace game
