/*
 * Decides at each call which mode serves the fighters, by looking at the two map pointers of
 * `DungeonManager`. The arena's map is asked first throughout, so it wins should both be set. With
 * neither, damage and timer calls do nothing.
 */
#include "game/social/arena/pvp_fight.h"

#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/league/guild_pvp_map.h"
#include "game/social/arena/pvp_manager.h"
#include "game/social/arena/pvp_map.h"

namespace game {
namespace {

// A template, since the two map types need to share nothing but the names of these totals. The sum
// grows on the side that was hurt, not on the one that struck.
template <class Map>
void AddTo(Map& map, PVPTeam victim, double damage) {
  (victim == PVPTeam::RED ? map.playerDamage : map.enemyDamage) += damage;
}

}  // namespace

bool PVPFight::IsLeague() {
  const DungeonManager& modes = DungeonManager::instance();
  return !modes.pvpMap && modes.guildPVPMap;
}

PVPTeamList& PVPFight::RedTeam() {
  return IsLeague() ? GuildPVPManager::instance().redTeamPlayers : PVPManager::instance().redTeamPlayers;
}

PVPTeamList& PVPFight::BlueTeam() {
  return IsLeague() ? GuildPVPManager::instance().blueTeamPlayers : PVPManager::instance().blueTeamPlayers;
}

void PVPFight::AddDamageTaken(PVPTeam victim, double damage) {
  DungeonManager& modes = DungeonManager::instance();
  if (modes.pvpMap) return AddTo(*modes.pvpMap, victim, damage);
  if (modes.guildPVPMap) AddTo(*modes.guildPVPMap, victim, damage);
}

void PVPFight::StopTimeCount() {
  DungeonManager& modes = DungeonManager::instance();
  if (modes.pvpMap) return modes.pvpMap->StopTimeCount();
  if (modes.guildPVPMap) modes.guildPVPMap->StopTimeCount();
}

void PVPFight::Result(bool victory) {
  if (IsLeague()) return GuildPVPManager::instance().Result(victory, false);
  PVPManager::instance().Result(victory, false);
}

}  // namespace game
