#include "content_check.h"
#include "game/characters/totals/ability_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/reinforcement/reinforce_manager.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"

// What the blacksmith's tabs take for granted about their scene values.
namespace game {
namespace {

using SmithContent = ContentTest;

// The world hears of a piece from +15, so the steps must reach it.
constexpr int kBroadcastStep = 15;

TEST_F(SmithContent, TheChancesReachTheBroadcastAndTheGrowthCoversEveryStep) {
  const std::vector<int>& chances = ReinforceManager::instance().probability;
  EXPECT_GE(std::ssize(chances), kBroadcastStep + 1);
  for (int chance : chances) {
    EXPECT_GE(chance, 0);
    EXPECT_LE(chance, 100);
  }
  // Every step that a piece can reach has its growth of the main abilities.
  EXPECT_EQ(AbilityManager::instance().reinforceGrowValues.size(), chances.size());
}

// A gate under a name that no tab has would be lost without a word.
TEST_F(SmithContent, EveryTabHasItsActionAndEveryGateItsTab) {
  BlackSmithsManager& smith = BlackSmithsManager::instance();
  std::set<std::string> names;
  for (int tab = 0; tab < BlackSmithsManager::kTabCount; ++tab) {
    const TapMenu& menu = smith.Tab(tab);
    SCOPED_TRACE(menu.name());
    EXPECT_TRUE(menu.function);
    EXPECT_TRUE(menu.panel);
    names.insert(menu.name());
  }
  EXPECT_EQ(std::ssize(names), BlackSmithsManager::kTabCount);
  EXPECT_EQ(smith.Tab(BlackSmithsManager::kLevelUpTab).title, "장비 레벨 업");
  // Other windows send the player to the second tab for the magic grant.
  EXPECT_EQ(&smith.tap[1], &smith.magicGrantTab);
  const json::Value gates = content::Settings("smith")["tabLevels"];
  for (const auto& [name, level] : gates.members()) {
    EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_GT(level.AsInt(), 0) << name;
  }
}

// Wings below grade SR have no promotion; the promotion tab tells the player so.
TEST_F(SmithContent, OnlyHighWingsArePromoted) {
  for (const Item_info& row : ItemDB::instance().items_info) {
    if (row.part != ItemPart::날개 || Code(row.grade) >= Code(ItemGrade::SR)) continue;
    EXPECT_EQ(row.upgradeCode, 0) << row.code;
  }
}

}  // namespace
}  // namespace game
