#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/quest_rules.h"
#include "game/shell/hub.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/npc_db.h"
#include "game/world/maps/map_info.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "game/world/maps/teleport_manager.h"
#include "game/world/npcs/npc_manager.h"

namespace game {

void QuestManager::AutoMove(bool main, int code) {
  MapManager::instance().StopAutoMove();
  if (autoMove) return StopAutoMove();

  Party::StopAutoCombat();
  Party::HaltNavigation();
  autoMove = true;
  mainQuestAutoMove = main;
  subDashBoardNumber = code;
  autoMovePosition = Party::Position();
  boards->MarkFollowed();
  AutoMoveRefresh();
}

void QuestManager::StopAutoMove() {
  if (!autoMove) return;
  autoMove = questAutoFighting = mainQuestAutoMove = false;
  autoQuest = nullptr;
  subDashBoardNumber = 0;
  boards->MarkFollowed();
  TeleportManager::instance().TeleportPopupOff();
}

Quest* QuestManager::FollowedQuest() const {
  if (!autoMove) return nullptr;
  if (mainQuestAutoMove) return CurrentMainQuest();
  return &SubQuestDB::instance().subQuestList.at(boards->subQuestBoardItem[subDashBoardNumber].questCode);
}

void QuestManager::AutoMoveRefresh() {
  if (!autoMove) return;
  autoQuest = FollowedQuest();
  const MapManager& maps = MapManager::instance();
  // While the maps are being swapped there is nothing to head for; the arrival asks again.
  if (!autoQuest || !maps.mapLoadDone || !maps.currentMapInfo) return;

  const int target = autoQuest->questContent.questCode;
  if (WaitsForTalk(*autoQuest)) {
    HeadForNpc(*autoQuest);
  } else if (autoQuest->questContent.questType == Quest_Type::이동하기) {
    HeadForMap(target, maps.EntranceOf(target), 0);
  } else if (IsFieldGoal(*autoQuest)) {
    HeadForEnemies(target);
  }
}

void QuestManager::HeadForNpc(const Quest& quest) {
  NpcManager& dialogue = NpcManager::instance();
  const int npcCode = NpcCodeOf(quest);
  if (npcCode == kNoNpc) {
    dialogue.TalkAbout(quest, true);
    return StopAutoMove();
  }
  if (!HeadForMap(NpcDB::instance().npcs.at(npcCode).autoMoveMapCode, MapChangeType::순간이동_NPC, npcCode))
    return;
  const Map_Info& map = *MapManager::instance().currentMapInfo;
  if (!map.Hosts(npcCode)) return StopAutoMove();
  autoMovePosition = map.NpcPosition(npcCode);
  // An NPC who is within reach already will not be met again.
  dialogue.AutoMoveCheck();
}

void QuestManager::HeadForEnemies(int enemyCode) {
  if (!HeadForMap(EnemyDB::instance().enemys.at(enemyCode).autoMoveMapCode, MapChangeType::순간이동_몬스터,
                  0))
    return;
  const MapManager& maps = MapManager::instance();
  autoMovePosition = maps.currentMapInfo->EnemySpawnPoint;
  if (maps.AtEnemySpawnPoint()) questAutoFighting = true;
}

bool QuestManager::HeadForMap(int mapCode, MapChangeType arrival, int npcCode) {
  const MapManager& maps = MapManager::instance();
  if (mapCode == maps.currentMapCode) {
    TeleportManager::instance().TeleportPopupOff();
    return true;
  }
  // A fight for a map that has been left, by death for one, would keep the character from walking back.
  questAutoFighting = false;
  autoMovePosition = maps.PortalTowards(mapCode);
  TeleportManager::instance().TeleportPopup(mapCode, arrival, npcCode);
  return false;
}

void QuestManager::AutoQuestButton() {
  if (!fullAutoQuest) {
    if (currentMainQuest < kFullAutoQuest) return Toast("Quest_FullAutoLocked");
    if (MapManager::instance().isDungeon) return Toast("Quest587");
    boards->autoQuestTutorial.Hide();
  }
  fullAutoQuest = !fullAutoQuest;
  boards->autoQuesttrail.SetActive(fullAutoQuest);
  boards->autoAcceptDescript.SetActive(fullAutoQuest);
  SaveModeManager& powerSave = SaveModeManager::instance();
  powerSave.MainQuestAuto.SetActive(fullAutoQuest);
  if (powerSave.on && !fullAutoQuest) dashBoard.Hide();

  // The main quest is followed exactly while the mode is on.
  if (fullAutoQuest == mainQuestAutoMove) {
    AutoMoveRefresh();
  } else {
    mainQuesBoardItem.AutoMove(0);
  }
}

void QuestManager::StopAutomation() {
  // The walk goes first, so that the switch finds no board to press: that could refuse, or open a window.
  StopAutoMove();
  if (fullAutoQuest) AutoQuestButton();
}

}  // namespace game
