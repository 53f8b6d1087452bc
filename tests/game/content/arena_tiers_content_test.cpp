#include "content_check.h"
#include "game/social/arena/pvp_manager.h"
#include "platform/content/content.h"

// What the arena takes for granted about its settings: the tiers that the points are sorted into, and the
// rewards that are claimed one tier after another.
namespace game {
namespace {

using ArenaTierContent = ContentTest;

TEST_F(ArenaTierContent, TiersAscendFromNothingPastTheStartAndEveryTierAboveTheFirstHasARewardRow) {
  const PVPManager& arena = PVPManager::instance();
  ASSERT_GE(arena.tierCount(), 4);
  EXPECT_EQ(arena.TierThreshold(0), 0) << "every score has a tier";
  for (int tier = 1; tier < arena.tierCount(); ++tier)
    EXPECT_GT(arena.TierThreshold(tier), arena.TierThreshold(tier - 1)) << "tier " << tier;
  EXPECT_EQ(arena.GetTier(PVPManager::kStartingPoints), 0) << "a new player has a tier still to reach";
  // Below the rank matching, a level band starts at this level at most. The made-up population that a player
  // alone fights ends at level 100; above it, such a player would find nobody and could never climb.
  const int lastBandPoints = arena.TierThreshold(PVPManager::kRankMatchingTier) - 1;
  EXPECT_LE(static_cast<int>((static_cast<float>(lastBandPoints) - 1000) * 0.66f + 50), 100);

  const json::Value rows = content::Settings("arena")["tierRewards"];
  ASSERT_EQ(std::ssize(rows.items()), arena.tierCount() - 1);
  for (int i = 0; i < std::ssize(rows.items()); ++i) {
    EXPECT_EQ(rows.items()[i]["tier"].AsInt(), i + 1) << "rows for tiers 1 to n, in order";
    EXPECT_FALSE(rows.items()[i]["items"].items().empty());
    EXPECT_LE(std::ssize(rows.items()[i]["items"].items()), 3) << "three slots a row";
  }
  for (int tier = 0; tier < arena.tierCount(); ++tier) {
    EXPECT_NE(arena.GetTierName(arena.TierThreshold(tier)), "") << "tier " << tier;
    EXPECT_EQ(arena.TierIcon(tier).rfind("icon/", 0), 0u);
  }
}

}  // namespace
}  // namespace game
