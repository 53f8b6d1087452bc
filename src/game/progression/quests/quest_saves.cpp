/*
 * Keeps quest progress in the cached file of FrequentDataManager. The main chain shares one index,
 * status and count, which describe its current quest, while a side quest brings its own two keys.
 * Clearing is the one step that ends with a Sync.
 */
#include "game/progression/quests/quest_saves.h"

#include "game/save/frequent_data_manager.h"
#include "game/tables/progress/quest_dbs.h"

namespace game {
namespace {

constexpr std::string_view kIndexKey = "currentMainQuest";
constexpr std::string_view kStatusKey = "questStatus";
constexpr std::string_view kCountKey = "questCount";

storage::CachedFile& File() { return FrequentDataManager::frequentSaveFile(); }
void Save(std::string_view key, int value) { FrequentDataManager::Save(key, value, File()); }

}  // namespace

int LoadMainQuest() {
  const int index = File().Load(kIndexKey, 0);
  std::vector<Quest>& chain = MainQuestDB::instance().mainQuestList;
  // After the last quest the saved index equals the chain's size; it is returned as it is, and
  // CurrentMainQuest then gives null.
  if (index >= 0 && index < std::ssize(chain)) {
    chain[index].questCount = File().Load(kCountKey, 0);
    chain[index].questStatus = File().Load(kStatusKey, QuestStatus::퀘스트);
  }
  return index;
}

void SaveQuestStatus(Quest& quest, QuestStatus status) {
  quest.questStatus = status;
  Save(quest.mainQuest ? kStatusKey : quest.saveKey, Code(status));
}

void SaveQuestCount(const Quest& quest) {
  Save(quest.mainQuest ? kCountKey : quest.countSaveKey, quest.questCount);
}

void SaveQuestCleared(Quest& quest) {
  quest.questStatus = QuestStatus::클리어;
  quest.questCount = 0;
  if (quest.mainQuest) {
    // Clearing quest 4 saves index 5. Status and count are reset with it, or quest 5 would load
    // those of quest 4.
    Save(kIndexKey, quest.id + 1);
    Save(kStatusKey, Code(QuestStatus::퀘스트));
    Save(kCountKey, 0);
  } else {
    Save(quest.saveKey, Code(QuestStatus::클리어));
    FrequentDataManager::DeleteKey(quest.countSaveKey, File());
  }
  // The reward is saved in this frame, and a crash must not let it be claimed again.
  FrequentDataManager::Sync();
}

}  // namespace game
