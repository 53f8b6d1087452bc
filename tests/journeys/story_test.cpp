#include "support/story_test.h"

namespace game {
namespace {

using driver::TalkThrough;
using Story = support::StoryTest;

TEST_F(Story, ANewCharacterWalksToTheFirstNpcUnpromptedAndTheNextQuestFollows) {
  game.LoadMainScene();
  TalkThrough(game);
  EXPECT_TRUE(game.Visible("hud/quests/main/pointer"));
  game.Tap("hud/quests/main");
  TalkThrough(game);
  game.Tap("questComplete/confirm");
  EXPECT_GE(Held(EtcItems::스킬포인트), 3);

  TalkThrough(game);
  EXPECT_TRUE(tracker().MainQuestInProgress(QuestManager::kSkillQuest));
  // Its giver takes it too, and is still within reach.
  MainQuest().questCount = 1;
  tracker().DashboardRefresh();
  game.Tap("hud/quests/main");
  EXPECT_TRUE(dialogue().talking);
}

TEST_F(Story, AHuntIsAcceptedFoughtAndClaimedFromItsBoard) {
  driver::ReachLevel(5);
  driver::JumpToQuest(game, 3);
  game.Tap("hud/quests/main");
  TalkThrough(game);
  game.Tap("hud/quests/main");
  game.WaitUntil([] { return MainQuest().questCount == 2; }, 120, "two kills");
  EXPECT_THAT(game.Text("hud/guide/box/t_QuestContent"), testing::Not(testing::HasSubstr("(0/")));

  game.Restart();
  game.EnterMainScene();
  EXPECT_THAT(game.Text("hud/quests/main/t_QuestContent"), testing::EndsWith(" 2 / 8"));
  game.Tap("hud/quests/main");
  TalkThrough(game);
  EXPECT_EQ(maps().currentMapCode, 0);
  game.Tap("questComplete/confirm");
  EXPECT_EQ(tracker().currentMainQuest, 4);
  EXPECT_EQ(Held(EtcItems::순간이동스크롤), 20);
}

using StorySlow = support::StoryTest;

TEST_F(StorySlow, TheFullAutomaticModeClearsQuestsUntouched) {
  driver::ReachLevel(49);
  Wear(driver::GivePiece(Detail_Type::검, ItemGrade::S));
  bag().EtcItem_Incerease(EtcItems::순간이동스크롤, 50, true);
  driver::JumpToQuest(game, QuestManager::kFullAutoQuest);
  game.Tap("hud/quests/auto");
  game.WaitUntil([] { return maps().currentMapCode != 0; }, 1, "a teleport");
  game.Tap("hud/quests/main");
  EXPECT_EQ(LastToast(), Localize("Quest584"));

  game.WaitUntil([] { return tracker().currentMainQuest == QuestManager::kFullAutoQuest + 4; }, 900,
                 "four quests");
  player().AutoCombat();
  EXPECT_FALSE(tracker().fullAutoQuest || tracker().autoMove);
}

}  // namespace
}  // namespace game
