/*
 * Checks how stat points are earned, held as pending, committed and returned. Plus and minus
 * change only a pending amount, shown as a preview; apply turns it into spent points, and closing
 * or resetting drops it. Each level above the first gives one point, so level 4 provides the three
 * points used here.
 */
#include "game/characters/stats/status_manager.h"
#include "support/growth_test.h"

namespace game {
namespace {

class Stats : public support::GrowthTest {
 protected:
  static StatusManager& Manager() { return StatusManager::instance(); }
};

TEST_F(Stats, AHoldPendsEveryPointAndThePreviewIsWhatTheCommitGives) {
  // One ability grows by a plain amount and the other by tenths of a percent, so three points
  // preview as +1,500 and +1.5%.
  StatusDB::instance().statAbilitys[0].abilitys = {{Item_Ability_Type::공격력, 500, 0},
                                                   {Item_Ability_Type::치명확률, 0, 5}};
  ReachLevel(4);
  OpenFromMenu("stats");
  // With nothing pending the minus button must do nothing; otherwise the hold would not end at +3.
  game.Tap("stats/stats/0/minus");
  game.Hold("stats/stats/0/plus", 2);
  ExpectToast("Status_6");
  EXPECT_EQ(game.Text("stats/stats/0/t_Status"), "0<color=#22A215> (+3)</color>");
  EXPECT_EQ(game.Text("stats/t_StatPoint"), "0");
  EXPECT_EQ(game.Text("stats/abilitys/0/t_AbilityValue"), "100 <color=#22A215>(+1,500)</color>");
  EXPECT_THAT(game.Text("stats/abilitys/5/t_AbilityValue"), testing::HasSubstr("(+1.5%)"));
  // The preview is read before the commit and compared afterwards with the real gain in power.
  const std::string promised = game.Text("stats/t_CombatPower");
  const std::int64_t before = Power();

  game.Tap("stats/apply");
  EXPECT_EQ(Total(Item_Ability_Type::공격력), 1600);
  EXPECT_THAT(promised, testing::HasSubstr(fmt::format("(+{})", Power() - before)));
  EXPECT_EQ(storage::Load(Data().playrecordSaveFile, "Force", 0), 3);
  EXPECT_FALSE(game.Get("mainMenu/entries/stats/alert").active());
}

TEST_F(Stats, ClosingAndTheResetDropPendingPoints) {
  ReachLevel(4);
  OpenFromMenu("stats");
  game.Tap("stats/stats/1/plus");
  game.Tap("stats/apply");
  game.Tap("stats/stats/1/plus");
  game.Back();
  EXPECT_EQ(Manager().use_StatPoint, 0);

  OpenFromMenu("stats");
  // This point is still pending when the reset is paid, and the apply further down must find
  // nothing left to commit.
  game.Tap("stats/stats/2/plus");
  // The reset costs 100, so 99 are refused and the popup stays open for the second attempt.
  Give(Goods::Diamond, 99);
  game.Tap("stats/reset");
  game.Tap("statsReset/ok");
  ExpectToast("Rune_89");
  Give(Goods::Diamond, 1);
  game.Tap("statsReset/ok");
  ExpectToast("Status_7");
  game.Tap("stats/apply");
  EXPECT_EQ(Held(Goods::Diamond), 0);
  EXPECT_EQ(Manager().status, StatPoints{});
  EXPECT_EQ(Manager().statPoint, 3);
}

TEST_F(Stats, TheLoadMakesThePointsAgreeWithTheLevel) {
  // Level 30 stands for 29 points. With 25 spent and 10 left the sum of 35 is too high, so the
  // spent ones are cleared and all 29 are free. With 20 and 5 the sum is too low, so the spent
  // ones stay and the free ones rise to 9.
  const struct { int spent, unspent, spentAfter, unspentAfter; } cases[] = {{25, 10, 0, 29}, {20, 5, 20, 9}};
  for (const auto& each : cases) {
    storage::Save(Data().characterSaveFile, "Level", 30);
    storage::Save(Data().playrecordSaveFile, "Lucky", each.spent);
    storage::Save(Data().playrecordSaveFile, "StatPoint", each.unspent);
    Relaunch();
    EXPECT_EQ(Manager().status[Code(Status_Type::행운)], each.spentAfter);
    EXPECT_EQ(storage::Load(Data().playrecordSaveFile, "StatPoint", 0), each.unspentAfter);
  }
}

}  // namespace
}  // namespace game
