#pragma once

#include "game/progression/quests/guide_quest_manager.h"
#include "game/tables/item_count.h"

namespace game {

// One step of the guide quest. They come in cycles of five.
struct GuideStep {
  static GuideStep At(int index);

  // Whether events add up to its target; the others follow a level or an index.
  bool counted() const;

  GuideQuestType type;
  int target;
  Etcitem_Info reward;
};

}  // namespace game
