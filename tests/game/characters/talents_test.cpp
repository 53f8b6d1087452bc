/*
 * Plays the talent tree through its window, by taps and timed holds, and compares the live node,
 * its saved level and the stones left. The tests that spend stones begin with OpenWithStones,
 * since the window refuses a new character. The repeats of a hold stay in memory until it ends, so
 * the tests watch when the save catches up. The last test writes the save itself and relaunches.
 */
#include "game/characters/talents/sky_force_manager.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"
#include "support/growth_test.h"

namespace game {
namespace {

class Talents : public support::GrowthTest {
 protected:
  static SkyForceBase& Node(int index) { return SkyForceManager::instance().skyForces.at(index); }
  static int Saved(int index) { return storage::Load(Data().characterSubSaveFile, Node(index).saveKey, 0); }

  // The floor is set one above the stones, the balance that the repair test below relies on: floor
  // 11 answers to 10 stones, spent or held.
  void OpenWithStones(int stones) {
    ReachLevel(10);
    LimitTowerManager::instance().currentFloor = stones + 1;
    Give(Goods::SkyStone, stones);
    OpenFromMenu("talents");
  }

  static constexpr const char* kLevelUp = "talents/detail/levelUp";
};

TEST_F(Talents, TheGateThePrerequisiteAndAnEmptyPurseRefuse) {
  OpenFromMenu("talents");
  EXPECT_EQ(LastToast(), Localize("Boss_27", 10));
  game.Back();

  // At one stone a level these just meet the condition of node 1, so the hold on node 0 both opens
  // that node and empties the purse.
  OpenWithStones(Node(1).conditionLevel);
  game.Tap("talents/reset");
  ExpectToast("SkyForce_7");
  game.Tap("talents/nodes/1");
  EXPECT_TRUE(game.Visible("talents/detail/condition"));
  EXPECT_FALSE(game.Visible(kLevelUp));

  game.Tap("talents/nodes/0");
  game.Hold(kLevelUp, 2);
  ExpectToast("SkyForce_6");
  game.Tap("talents/nodes/1");
  EXPECT_TRUE(game.Reachable(kLevelUp));
}

TEST_F(Talents, AHoldSpeedsUpAndSavesWhenItEnds) {
  Node(0).maxLevel = 30;
  OpenWithStones(40);
  game.Press(kLevelUp);
  game.Wait(0.45);
  EXPECT_EQ(Node(0).level, 1);
  // Twelve repeats fill 0.5 s and the 1.4 s in which the wait shrinks.
  game.Wait(1.55);
  EXPECT_NEAR(Node(0).level, 14, 1);
  // The save still has the first level alone; the repeats reach it when the hold ends.
  EXPECT_EQ(Saved(0), 1);

  game.Wait(2);
  ExpectToast("Skill_154");
  EXPECT_EQ(Saved(0), 30);
  EXPECT_EQ(Held(Goods::SkyStone), 10);
  EXPECT_GT(Total(Item_Ability_Type::공격력), 120);
}

TEST_F(Talents, AnInterruptedHoldKeepsItsLevels) {
  Node(0).maxLevel = 100;
  OpenWithStones(100);
  const std::function<void()> interruptions[] = {[this] {
                                                   game.app().Pause();
                                                   game.app().Resume();
                                                 },
                                                 [] { SkyForceManager::instance().Select(Node(6)); },
                                                 [this] { game.Back(); }};
  for (const auto& interrupt : interruptions) {
    game.Tap("talents/nodes/0");
    game.Press(kLevelUp);
    game.Wait(1);
    interrupt();
    // Read straight after the interruption, so levels that were saved any later would fail the
    // comparison below.
    const int reached = Saved(0);
    game.Wait(1);
    EXPECT_EQ(Node(0).level, reached);
    EXPECT_EQ(Held(Goods::SkyStone) + reached, 100);
    game.Get<ui::Button>(kLevelUp).Release(false);
  }
}

TEST_F(Talents, ThePaidResetReturnsWhatWasSpent) {
  OpenWithStones(10);
  game.Hold(kLevelUp, 2);
  game.Tap("talents/reset");
  EXPECT_EQ(game.Text("talentsReset/t_Init_SkyStone"), std::to_string(Node(0).level));
  game.Tap("talentsReset/ok");
  ExpectToast("Artifact_8");
  Give(Goods::Diamond, 100);
  game.Tap("talentsReset/ok");
  ExpectToast("SkyForce_8");
  EXPECT_EQ(std::tuple(Saved(0), Held(Goods::SkyStone), Held(Goods::Diamond)), std::tuple(0, 10L, 0L));
  EXPECT_EQ(Total(Item_Ability_Type::공격력), 100);
}

TEST_F(Talents, TheRepairEmptiesOnlyATreeThatDisagreesWithTheTower) {
  // The stones carry over from row to row, so the row that changes them comes last. It has 9 spent
  // and 4 held where floor 11 allows 10, so the tree is emptied and 10 are held; 6 and 4 agree,
  // and floor 1 is left alone.
  const struct {
    int floor, spent, spentAfter, stonesAfter;
  } cases[] = {{1, 9, 9, 4}, {11, 6, 6, 4}, {11, 9, 0, 10}};
  Give(Goods::SkyStone, 4);
  for (const auto& each : cases) {
    storage::Save(Data().playrecordSaveFile, "LimitTowerFloor", each.floor);
    storage::Save(Data().characterSubSaveFile, Node(1).saveKey, each.spent);
    Relaunch();
    game.Wait(1.1);
    EXPECT_EQ(Saved(1), each.spentAfter);
    EXPECT_EQ(Held(Goods::SkyStone), each.stonesAfter);
  }
}

}  // namespace
}  // namespace game
