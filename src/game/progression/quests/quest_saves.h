#pragma once

#include "game/tables/progress/quest.h"

// The keys of the quests, in the cached Frequent file. Only the current main quest has any.
namespace game {

// Returns the index of the current main quest, and gives that quest its status and count.
int LoadMainQuest();
void SaveQuestStatus(Quest& quest, QuestStatus status);
void SaveQuestCount(const Quest& quest);
void SaveQuestCleared(Quest& quest);

}  // namespace game
