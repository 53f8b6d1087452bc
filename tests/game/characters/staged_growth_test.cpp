/*
 * Checks the staged growth lines: what a level costs, when the menu dot shows, and how full lines
 * lead into the next stage. The tests set stage, levels or limits on the manager, then press the
 * level-up buttons or recalculate the price directly. Stages are numbered from 0 in the code and
 * from 1 on the screen.
 */
#include "game/characters/staged_growth/pog_manager.h"
#include "support/growth_test.h"

namespace game {
namespace {

class StagedGrowth : public support::GrowthTest {
 protected:
  static POGManager& Track() { return POGManager::instance(); }
  bool Alert() { return game.Get("mainMenu/entries/stagedGrowth/alert").active(); }
};

TEST_F(StagedGrowth, ThePriceIsTheSumOfTheStepsUpToTheStagesMaximum) {
  const struct {
    // In stage 0 a level costs 100 plus 10 per level already held, so level 7 costs 170. From 95
    // only five levels fit under the maximum of 100, so asking for ten costs 1050 + 1060 + 1070 +
    // 1080 + 1090 = 5350, and at 100 the price is 0.
    int stage, level, multiple, price;
  } cases[] = {{0, 0, 1, 100}, {0, 7, 1, 170}, {1, 0, 1, 50100}, {0, 95, 10, 5350}, {0, 100, 10, 0}};
  POG& line = Track().pogs[0];
  line.stageMaxLevel[0] = 100;
  for (const auto& each : cases) {
    Track().stage = each.stage;
    line.level = each.level;
    Track().MultipleTap(each.multiple);
    EXPECT_EQ(line.consomeGold, each.price);
  }
}

TEST_F(StagedGrowth, TheDotAndThePurchaseFollowTheGoldHeld) {
  // Brings the gold to 99 whatever was held, one short of the first price.
  Give(Goods::Gold, 99 - Held(Goods::Gold));
  EXPECT_FALSE(Alert());
  OpenFromMenu("stagedGrowth");
  game.Tap("stagedGrowth/lines/0/levelUp");
  EXPECT_EQ(Track().TotalLevel(), 0);
  Give(Goods::Gold, 1);
  EXPECT_TRUE(Alert());
  game.Tap("stagedGrowth/lines/0/levelUp");
  EXPECT_EQ(std::pair(Track().TotalLevel(), Held(Goods::Gold)), std::pair(1, 0L));
  EXPECT_FALSE(Alert());
}

TEST_F(StagedGrowth, FillingTheLastLineStartsTheNextStageAndTheLastStageStays) {
  Track().maxStage = 1;
  for (POG& line : Track().pogs) {
    line.stageMaxLevel = {3, 2};
    line.stageGrowValues = {1, 10};
  }
  Give(Goods::Gold, 1'000'000);
  OpenFromMenu("stagedGrowth");
  game.Tap("stagedGrowth/multiples/1");
  const auto fillAll = [this] {
    for (int line = 0; line < std::ssize(Track().pogs); ++line)
      game.Tap(fmt::format("stagedGrowth/lines/{}/levelUp", line));
  };

  fillAll();
  EXPECT_EQ(game.Text("stagedGrowth/t_Level") + game.Text("stagedGrowth/t_MaxLevel"), "신의 힘 2단계(2/2)");
  EXPECT_EQ(storage::Load(Data().playrecordSaveFile, "POGStage", 0), 1);
  // The fallback of -1 tells a saved 0 from a missing key.
  EXPECT_EQ(storage::Load(Data().playrecordSaveFile, Track().pogs[0].saveKey, -1), 0);
  // The base of 100 plus three levels worth 1 each; the second stage adds two levels worth 10 each
  // and makes 123, so earlier stages keep counting.
  EXPECT_EQ(Total(Item_Ability_Type::공격력), 103);

  fillAll();
  EXPECT_EQ(Total(Item_Ability_Type::공격력), 123);
  EXPECT_EQ(Track().TotalLevel(), 5 * std::ssize(Track().pogs));
  EXPECT_TRUE(game.Visible("stagedGrowth/lines/0/max"));
  EXPECT_FALSE(Alert());
}

}  // namespace
}  // namespace game
