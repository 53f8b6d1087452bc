#pragma once

#include "driver/story.h"
#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_manager.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/world/maps/map_manager.h"
#include "game/world/npcs/npc_manager.h"
#include "support/bag_test.h"

namespace support {

// A new warrior in the first town, with short ways to the maps and the quests.
class StoryTest : public BagTest {
 protected:
  static game::MapManager& maps() { return game::MapManager::instance(); }
  static game::NpcManager& dialogue() { return game::NpcManager::instance(); }
  static game::QuestManager& tracker() { return game::QuestManager::instance(); }
  static game::PlayerController& player() { return game::PlayerController::instance(); }
  static game::Quest& MainQuest() { return *tracker().CurrentMainQuest(); }
  static game::Quest& SideQuest(int id) { return game::SubQuestDB::instance().subQuestList.at(id); }
  static std::int64_t Held(game::EtcItems item) { return bag().GetEtcItemCount(item); }

  // Gives the quest that goal, within any character's limits, and accepts it.
  static game::Quest& Accept(game::Quest& quest, game::QuestContent goal) {
    quest.level_Limit = 1;
    quest.questStatus = game::QuestStatus::퀘스트;
    quest.questCount = 0;
    quest.questContent = goal;
    std::erase(tracker().onSubQuestList, &quest);
    tracker().readingQuest = &quest;
    tracker().QuestAccept();
    return quest;
  }

  void OpenFromMenu(const std::string& entry) {
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/" + entry);
  }
  void CrashAndReturn() {
    game.Crash();
    game.EnterMainScene();
  }
};

}  // namespace support
