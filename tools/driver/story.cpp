/*
 * Moves the current game to a chosen quest, level, map or character of the story by saving values
 * or calling its managers. Functions that change the map wait for it before they return, so a
 * caller can go on at once.
 */
#include "driver/story.h"

#include "game/characters/buffs/cube_origin_bless_manager.h"
#include "game/characters/level/level_system.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/tables/progress/level_dbs.h"
#include "game/tables/world/npc_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/farming_field/farming_field_manager.h"

namespace driver {

using namespace game;

void JumpToQuest(Game& game, int index, QuestStatus status, int count) {
  storage::CachedFile& file = FrequentDataManager::frequentSaveFile();
  // The values are saved before the scene is entered again, so that it starts from them.
  FrequentDataManager::Save("currentMainQuest", index, file);
  FrequentDataManager::Save("questStatus", status, file);
  FrequentDataManager::DirectSave("questCount", count, file);
  game.EnterMainScene();
}

void ReachLevel(int level) {
  // Passing it opens the farming field's tutorial, which a player closes before going on.
  constexpr int kFarmingTutorialLevel = 30;
  LevelSystem& levels = LevelSystem::instance();
  const int before = levels.level;
  // One kill pays the whole difference: for level 60 it reads index 59, and with 5000 there and
  // 1200 held it grants 3800. A level already reached grants nothing.
  if (levels.level < level) levels.OnEnemyKilled(ExpDB::instance().expList.at(level - 1) - levels.exp);
  // Only a crossing counts: from 28 to 35 closes the tutorial, from 30 to 35 doesn't.
  if (before < kFarmingTutorialLevel && levels.level >= kFarmingTutorialLevel)
    FarmingFieldManager::instance().TutorialClose();
  // So does a blessing's offer, which opens by itself the first time its band of levels is reached.
  if (levels.level > before) CubeOriginBlessManager::instance().CloseOffer();
}

void GoToMap(Game& game, int mapCode, MapChangeType arrival, int npcCode) {
  MapManager::instance().MapChangeWithCode(mapCode, arrival, npcCode);
  game.WaitForMap();
}

void StandBeside(Game& game, int npcCode) {
  GoToMap(game, NpcDB::instance().npcs.at(npcCode).autoMoveMapCode, MapChangeType::순간이동_NPC, npcCode);
}

void TalkThrough(Game& game) {
  game.WaitUntil([&game] { return game.Visible("dialogue/skip"); }, 120, "a quest's talk");
  const QuestManager& tracker = QuestManager::instance();
  // Read after the wait, once the talk is showing. The quest is a reference but its status below
  // is a copy, so the loop sees the change and stops.
  const Quest& quest = *tracker.readingQuest;
  const QuestStatus status = quest.questStatus;
  while (game.Visible("dialogue/skip") && quest.questStatus == status) game.Tap("dialogue/pass");
}

}  // namespace driver
