/*
 * Drives the artifact screen with scripted random rolls and checks the toasts, stored copies,
 * server calls and diamonds that follow. The tests write levels and copies straight into the
 * shared manager, tap a card or summon button, then read the outcome from memory, the save file or
 * the network's call counter. Up to level 20 an attempt leaves no server save pending; above it,
 * several attempts share one delayed save.
 */
#include "game/characters/artifacts/artifact_manager.h"
#include "platform/engine/random.h"
#include "server/local/faults.h"
#include "support/growth_test.h"

namespace game {
namespace {

class Artifacts : public support::GrowthTest {
 protected:
  static ArtifactManager& Manager() { return ArtifactManager::instance(); }
  static Artifact& First() { return Manager().artifacts[0]; }

  // The roll has to be scripted before the tap that draws it. Low rolls win and the chance itself
  // still counts: with a chance of 0, roll 1 fails and roll 0 succeeds.
  void Attempt(int roll) {
    game.app().random().Script(0, 1001, {roll});
    game.Tap("artifacts/cards/0/levelUp");
  }
};

TEST_F(Artifacts, AnAttemptTakesACopyAndSucceedsUpToItsChance) {
  First().probability[4] = 0;
  First().level = 4;
  OpenFromMenu("artifacts");
  game.Tap("artifacts/cards/0/levelUp");
  EXPECT_EQ(LastToast(), Localize("Artifact_3", Localize(First().localizedKey)));

  // The offline tap must cost nothing. Of these 2 copies the failed roll takes one, leaving 1 in
  // the save file, and the winning roll takes the other while level 4 becomes 5.
  First().amount = 2;
  device::Current().host.internetReachable = [] { return false; };
  game.Tap("artifacts/cards/0/levelUp");
  ExpectToast("Artifact_1");
  device::Current().host.internetReachable = [] { return true; };

  Attempt(1);
  ExpectToast("Artifact_28");
  EXPECT_EQ(storage::Load(Data().playrecordSaveFile, First().amountSaveKey, 0), 1);
  Attempt(0);
  ExpectToast("Artifact_2");
  EXPECT_EQ(std::pair(First().level, First().amount), std::pair(5, 0));
  // The fifth level in all brings the first synergy.
  EXPECT_EQ(game.Text("artifacts/t_SynergyName"), "시너지 마스터 I");
  EXPECT_EQ(Total(Item_Ability_Type::공격력), 115);
  EXPECT_FALSE(Manager().GetSaveChecking());
}

TEST_F(Artifacts, AttemptsAboveLevelTwentyEndInOneServerSave) {
  First().level = 20;
  First().amount = 3;
  OpenFromMenu("artifacts");
  Attempt(1000);
  EXPECT_FALSE(Manager().GetSaveChecking());
  // Counted after the miss at level 20, so that earlier transactions stay out. The roll of 0 lifts
  // the artifact to 21; 2.5 seconds after the last attempt the save still waits, and a second
  // later one transaction has covered both.
  const int savesBefore = game.network().Count(backend::call::kTransaction);
  Attempt(0);
  game.Wait(2);
  Attempt(1000);
  game.Wait(2.5);
  EXPECT_TRUE(Manager().GetSaveChecking());
  game.Wait(1);
  game.WaitForReplies();
  EXPECT_EQ(game.network().Count(backend::call::kTransaction), savesBefore + 1);
}

TEST_F(Artifacts, OnlyAttemptsAboveLevelTwentyCheckTheTokenAndOnceUntilTheSave) {
  const struct {
    int level, tokenChecks;
    bool saveAhead;
  } cases[] = {{15, 0, false}, {20, 0, false}, {21, 1, true}};
  OpenFromMenu("artifacts");
  for (const auto& each : cases) {
    // A save left pending by the previous row would spare this one its token check.
    Manager().SaveCheckingStop();
    First().level = each.level;
    First().amount = 2;
    const int before = game.network().Count(backend::call::kTokenAlive);
    // The level 20 row relies on 1000 missing: a success would make it 21, and the second attempt
    // would check the token.
    Attempt(1000);
    Attempt(1000);
    EXPECT_EQ(game.network().Count(backend::call::kTokenAlive) - before, each.tokenChecks) << each.level;
    EXPECT_EQ(Manager().GetSaveChecking(), each.saveAhead) << each.level;
    EXPECT_EQ(First().amount, 0) << each.level;
  }
}

TEST_F(Artifacts, AGarbledSavedLevelOrCountBelowZeroReadsAsZero) {
  storage::Save(Data().playrecordSaveFile, First().levelSaveKey, -3);
  storage::Save(Data().playrecordSaveFile, First().amountSaveKey, -2);
  Relaunch();
  EXPECT_EQ(std::pair(First().level, First().amount), std::pair(0, 0));
  OpenFromMenu("artifacts");
  EXPECT_TRUE(game.app().faults.empty());
}

TEST_F(Artifacts, ASummonDrawsOnlyUnfinishedArtifacts) {
  for (Artifact& artifact : Manager().artifacts) artifact.level = artifact.artifactCode < 3 ? 0 : 200;
  Give(Goods::Diamond, 4999);
  OpenFromMenu("artifacts");
  game.Tap("artifacts/summonEleven");
  game.Tap("confirm/ok");
  ExpectToast("Artifact_8");

  // The eleven copies cost 5,000: 4,999 is refused without being touched, and one more diamond
  // leaves exactly 0 after the summon.
  Give(Goods::Diamond, 1);
  game.Tap("artifacts/summonEleven");
  game.Tap("confirm/ok");
  int copies = 0;
  for (int code = 0; code < 3; ++code)
    copies += storage::Load(Data().playrecordSaveFile, Manager().artifacts[code].amountSaveKey, 0);
  // A copy drawn for a finished artifact would be missing from this sum over codes 0 to 2.
  EXPECT_EQ(std::pair(copies, Held(Goods::Diamond)), std::pair(11, 0L));
  EXPECT_TRUE(Manager().GetSaveChecking());

  for (Artifact& artifact : Manager().artifacts) artifact.level = 200;
  Manager().SpawnArtifact(0);
  EXPECT_EQ(LastToast(), "이미 모든 아티팩트가 최대 레벨에 달성했습니다");
}

TEST_F(Artifacts, CopiesOfAFinishedArtifactGoBackForDiamonds) {
  // A longer list would leave it in the pool, where a summon returns more than it costs.
  EXPECT_EQ(First().MaxLevel(), 200);
  First().level = 199;
  First().amount = 4;
  Manager().artifacts[1].amount = 2;
  OpenFromMenu("artifacts");
  EXPECT_FALSE(game.Visible("artifacts/exceedReturn"));
  Attempt(0);
  EXPECT_TRUE(game.Visible("artifacts/cards/0/max"));
  // Reaching level 200 spends one of the 4 copies, and the 3 left return 500 diamonds each. The 2
  // copies of the unfinished second artifact are not counted.
  EXPECT_EQ(game.Text("artifacts/exceedReturn/t_ExceedReturn"), "1,500");
  game.Tap("artifacts/exceedReturn");
  // A second return straight after the tap must pay nothing more.
  Manager().ExceedReturn();
  ExpectToast("Artifact_10");
  EXPECT_EQ(Held(Goods::Diamond), 1500);
  EXPECT_EQ(storage::Load(Data().playrecordSaveFile, First().amountSaveKey, -1), 0);
  EXPECT_EQ(Manager().artifacts[1].amount, 2);
}

}  // namespace
}  // namespace game
