/*
 * Gathers the running quests of one type by putting the current main quest, then each tracked side
 * quest, through the same test of status and type. The result points at the stored quests and owns
 * none of them. An index outside the story list adds no main quest.
 */
#include "game/inventory/bag/running_quests.h"

#include "game/progression/quests/quest_manager.h"
#include "game/tables/progress/quest_dbs.h"

namespace game {

std::vector<Quest*> RunningQuests(Quest_Type type) {
  std::vector<Quest*> running;
  const auto consider = [&](Quest& quest) {
    if (quest.questStatus == QuestStatus::퀘스트진행중 && quest.questContent.questType == type) {
      running.push_back(&quest);
    }
  };
  const QuestManager& tracker = QuestManager::instance();
  std::vector<Quest>& story = MainQuestDB::instance().mainQuestList;
  if (tracker.currentMainQuest >= 0 && tracker.currentMainQuest < std::ssize(story)) {
    consider(story[tracker.currentMainQuest]);
  }
  for (Quest* quest : tracker.onSubQuestList) consider(*quest);
  return running;
}

}  // namespace game
