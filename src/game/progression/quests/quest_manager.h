#pragma once

#include <vector>

#include "game/tables/progress/quest.h"
#include "platform/engine/object.h"

namespace game {

// The quest tracker.
// UNBUILT: so far it only holds the list that the side-quest table fills.
class QuestManager : public engine::Manager<QuestManager> {
 public:
  // The side quests that are running or wait for their reward.
  std::vector<Quest*> onSubQuestList;
};

}  // namespace game
