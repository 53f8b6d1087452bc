/*
 * Leads the character to a chosen map or to the place where a chosen enemy is found. The request
 * only stores the goal; `AutoMoveRefresh` turns it into the next point to head for and offers a
 * teleport. `MapManager::Arrive` asks again on each map, so a long way is walked portal by portal.
 */
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/maps/map_info.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "game/world/maps/teleport_manager.h"

namespace game {

void MapManager::AutoMove(int code, bool monster) {
  // A second request ends the walk under way and starts no other, even if its code differs.
  if (autoMove) return StopAutoMove();
  if (isDungeon) return Toast("Map_114");
  if (monster && (code < 0 || code >= std::ssize(EnemyDB::instance().enemys))) return;

  autoMoveMonster = monster;
  autoMoveCode = code;
  QuestManager::instance().StopAutoMove();
  Party::StopAutoCombat();
  autoMove = true;
  AutoMoveRefresh();
}

void MapManager::StopAutoMove() {
  if (!autoMove) return;
  autoMove = false;
  TeleportManager::instance().TeleportPopupOff();
}

void MapManager::AutoMoveRefresh() {
  // While the maps are being swapped there is nothing to head for; the arrival asks again.
  if (!autoMove || !mapLoadDone || !currentMapInfo) return;
  TeleportManager& teleport = TeleportManager::instance();
  const int goal =
      autoMoveMonster ? EnemyDB::instance().enemys.at(autoMoveCode).autoMoveMapCode : autoMoveCode;

  if (goal != currentMapCode) {
    autoMovePosition = PortalTowards(goal);
    teleport.TeleportPopup(goal, autoMoveMonster ? MapChangeType::순간이동_몬스터 : EntranceOf(goal), 0);
  } else if (autoMoveMonster && !AtEnemySpawnPoint()) {
    // On the goal's map only a walk to monsters has further to go; a walk to a map ends as soon as
    // it gets there.
    autoMovePosition = currentMapInfo->EnemySpawnPoint;
    teleport.TeleportPopupOff();
  } else {
    StopAutoMove();
  }
}

engine::Vec3 MapManager::PortalTowards(int mapCode) const {
  // Portals lead to neighbouring codes. From map 3 to map 5 this picks the next portal on 3 and
  // again on 4.
  const Portal& portal = currentMapCode < mapCode ? currentMapInfo->portal_Next : currentMapInfo->portal_Prev;
  return portal.object().position();
}

MapChangeType MapManager::EntranceOf(int mapCode) const {
  // A lower code is entered by its far end, just as when walking back through the portals.
  return mapCode < currentMapCode ? MapChangeType::마지막 : MapChangeType::기본;
}

bool MapManager::AtEnemySpawnPoint() const {
  return currentMapInfo &&
         engine::Distance(Party::Position(), currentMapInfo->EnemySpawnPoint) <= kArrivalDistance;
}

}  // namespace game
