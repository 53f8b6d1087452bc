#include "game/characters/pets/egg_manager.h"
#include "support/story_test.h"

namespace game {
namespace {

// What a goal's one tap spends is saved at once, so the count that it earned must be too: a crash in the
// cache's minute would otherwise ask for it again, with nothing left to spend.
class KilledAfterAGoal : public support::StoryTest {};

TEST_F(KilledAfterAGoal, TheCountOfAnEggHatchedOrABoxOpenedOutlivesACrash) {
  struct Case {
    int quest;
    const char* tap;
  };
  for (const Case& goal : {Case{QuestManager::kBoxQuest, "miscDetails/card/buttons/use"},
                           Case{QuestManager::kPetQuest, "pets/pages/eggs/details/hatch"}}) {
    SCOPED_TRACE(goal.tap);
    driver::ReachLevel(6);
    bag().EtcItem_Incerease(EtcItems::일반장비상자, 1, true);
    bag().EtcItem_Incerease(EtcItems::부화기, 1, true);
    EggManager::instance().EggAddWithCode(0, 1);
    driver::JumpToQuest(game, goal.quest, QuestStatus::퀘스트진행중);
    game.Tap("hud/quests/main");
    game.Tap(goal.tap);
    ASSERT_EQ(MainQuest().questStatus, QuestStatus::퀘스트완료);

    CrashAndReturn();
    EXPECT_EQ(tracker().currentMainQuest, goal.quest);
    EXPECT_EQ(MainQuest().questStatus, QuestStatus::퀘스트완료);
  }
}

}  // namespace
}  // namespace game
