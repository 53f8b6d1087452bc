/*
 * Walks through the main story by tapping the quest board, talking to the givers and takers and
 * confirming the rewards. The board is the one button for all stages: depending on the quest's
 * state, a tap walks to someone, starts a hunt or opens the window in which the goal is met. The
 * tests therefore tap it, wait for the state to change and tap it again. The last test follows the
 * whole chain and grants the goals itself, so that it checks the ways and not the fights.
 */
#include "support/story_test.h"

#include "game/characters/pets/egg_manager.h"
#include "game/progression/quests/quest_rules.h"

namespace game {
namespace {

using driver::TalkThrough;

class Story : public support::StoryTest {
 protected:
  // The board opens a window in which one tap meets the goal; then it leads to the taker, near or far.
  void DoFromBoard(std::string_view button) {
    // This tap opens the window, and the one after the windows are closed sets off to the taker.
    // Rewards on show and windows left open would lie over the board, so both are cleared away in
    // between.
    game.Tap("hud/quests/main");
    game.Tap(button);
    for (; game.Visible("reveal"); game.Wait(0.3)) game.Tap("reveal/close");
    while (BackStack::Count() > 0) game.Back();
    game.Tap("hud/quests/main");
    TalkThrough(game);
    game.Tap("questComplete/confirm");
  }
};

TEST_F(Story, ANewCharacterWalksToTheFirstNpcUnpromptedFightsFirstAndThenLearnsTheLessons) {
  game.LoadMainScene();
  TalkThrough(game);
  EXPECT_TRUE(game.Visible("hud/quests/main/pointer"));
  game.Tap("hud/quests/main");
  // The first hunt is really fought, so the limit is generous.
  game.WaitUntil([] { return WaitsForTalk(MainQuest()); }, 300, "the first hunt");
  // The walk to the taker may begin by itself.
  if (!tracker().autoMove) game.Tap("hud/quests/main");
  TalkThrough(game);
  game.Tap("questComplete/confirm");
  EXPECT_GE(Held(EtcItems::스킬포인트), 3);

  TalkThrough(game);
  DoFromBoard("skills/details/levelUp");
  TalkThrough(game);
  DoFromBoard("itemDetails/actions/equip");
  // The hunt, the skill and the equipment were quests 0, 1 and 2.
  EXPECT_EQ(tracker().currentMainQuest, 3);
}

TEST_F(Story, TheBoardLeadsToTheBoxAndToTheEgg) {
  driver::ReachLevel(6);
  // The box, the hatcher and the egg are given before the quests start, since the board can only
  // lead to things that are held.
  bag().EtcItem_Incerease(EtcItems::일반장비상자, 1, true);
  bag().EtcItem_Incerease(EtcItems::부화기, 1, true);
  EggManager::instance().EggAddWithCode(0, 1);

  // Jumps into the quest as already accepted, so the first tap on the board opens the item instead
  // of walking to the giver.
  driver::JumpToQuest(game, QuestManager::kBoxQuest, QuestStatus::퀘스트진행중);
  DoFromBoard("miscDetails/card/buttons/use");
  driver::JumpToQuest(game, QuestManager::kPetQuest, QuestStatus::퀘스트진행중);
  DoFromBoard("pets/pages/eggs/details/hatch");
  EXPECT_EQ(tracker().currentMainQuest, QuestManager::kPetQuest + 1);
}

TEST_F(Story, AHuntIsAcceptedFoughtAndClaimedFromItsBoard) {
  driver::ReachLevel(5);
  driver::JumpToQuest(game, 0);
  game.Tap("hud/quests/main");
  TalkThrough(game);
  game.Tap("hud/quests/main");
  // The restart follows at once, so that the saved count is still 2 of 8 when the board is read
  // again.
  game.WaitUntil([] { return MainQuest().questCount == 2; }, 120, "two kills");
  EXPECT_THAT(game.Text("hud/guide/box/t_QuestContent"), testing::Not(testing::HasSubstr("(0/")));

  game.Restart();
  game.EnterMainScene();
  EXPECT_THAT(game.Text("hud/quests/main/t_QuestContent"), testing::EndsWith(" 2 / 8"));
  // The tap takes up the hunt where it stopped, and the talk comes when the other kills are made.
  game.Tap("hud/quests/main");
  TalkThrough(game);
  EXPECT_EQ(maps().currentMapCode, 0);
  // Read after the talk but before the confirmation, which alone pays the 3 points.
  const std::int64_t points = Held(EtcItems::스킬포인트);
  game.Tap("questComplete/confirm");
  EXPECT_EQ(tracker().currentMainQuest, 1);
  EXPECT_EQ(Held(EtcItems::스킬포인트), points + 3);
}

TEST_F(Story, TheFullAutomaticModeClearsQuestsAcrossATeleportUntouched) {
  constexpr int kFirst = QuestManager::kFullAutoQuest;
  driver::ReachLevel(50);
  Wear(driver::GivePiece(Detail_Type::검, ItemGrade::S));
  bag().EtcItem_Incerease(EtcItems::순간이동스크롤, 50, true);
  driver::JumpToQuest(game, kFirst);
  game.Tap("hud/quests/auto");
  game.Tap("hud/quests/main");
  EXPECT_EQ(LastToast(), Localize("Quest584"));

  game.WaitUntil([] { return maps().currentMapCode != 0; }, 60, "a teleport");
  // The first teleport costs 6 scrolls, so 44 of 50 are left.
  EXPECT_EQ(Held(EtcItems::순간이동스크롤), 50 - 6);
  game.WaitUntil([] { return tracker().currentMainQuest == kFirst + 3; }, 300, "three quests");
  // Taking over the combat by hand must end the full automatic mode and any walk it has begun.
  player().AutoCombat();
  EXPECT_FALSE(tracker().fullAutoQuest || tracker().autoMove);
}

// Only the walks and the talks are real: goals are granted once the character has got to where they are met.
TEST_F(Story, EveryGiverTakerAndHuntingGroundOfTheStoryCanBeReached) {
  driver::ReachLevel(250);
  driver::JumpToQuest(game, 0);
  bag().EtcItem_Incerease(EtcItems::순간이동스크롤, 5000, true);
  // Ends when no main quest is left. The check at the bottom stops the test at the first quest
  // that does not close, which would otherwise come round again and again.
  while (Quest* quest = tracker().CurrentMainQuest()) {
    SCOPED_TRACE(quest->name);
    if (!dialogue().talking) game.Tap("hud/quests/main");
    const auto reach = [this](const std::function<bool()>& goal) {
      // The condition also acts: at each look it takes an offered teleport, unless a map is still
      // loading, and then tests the goal. This saves long walks, and the scrolls given above pay
      // for it.
      game.WaitUntil(
          [&] {
            if (game.Reachable("hud/teleport/button") && !maps().isMapLoading)
              game.Tap("hud/teleport/button");
            return goal();
          },
          60);
    };
    reach([] { return dialogue().talking; });
    game.Tap("dialogue/skip");

    if (quest->questStatus == QuestStatus::퀘스트진행중 && IsFieldGoal(*quest)) {
      game.Tap("hud/quests/main");
      // A field goal has to be walked to first, so that its hunting ground is proven reachable
      // before the kills are granted.
      reach([quest] { return tracker().questAutoFighting || WaitsForTalk(*quest); });
    }
    quest->questCount = quest->questContent.conditionValue;
    tracker().DashboardRefresh();
    // The refresh may already have begun the talk or the walk to the taker. A tap is needed only
    // if neither has started.
    if (!dialogue().talking && !tracker().autoMove) game.Tap("hud/quests/main");
    reach([] { return dialogue().talking; });
    game.Tap("dialogue/skip");
    game.Tap("questComplete/confirm");
    ASSERT_EQ(quest->questStatus, QuestStatus::클리어);
  }
  EXPECT_EQ(player().classGrade, 5);
}

}  // namespace
}  // namespace game
