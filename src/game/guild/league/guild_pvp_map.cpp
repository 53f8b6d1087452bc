/*
 * Connects the arena's fight to the league manager, which holds the fighters, the opponent and the
 * chosen slot; the map adds no state of its own. Teams are handed out by reference, so what the
 * arena changes in them is changed in the manager's own lists.
 */
#include "game/guild/league/guild_pvp_map.h"

#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/league/guild_pvp_rules.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

GuildPVPManager& League() { return GuildPVPManager::instance(); }

}  // namespace

GuildPVPMap::GuildPVPMap() { DungeonManager::instance().guildPVPMap = this; }

void GuildPVPMap::Exit() { League().Exit(); }

int GuildPVPMap::Slot() { return League().characterSlot; }
PVPActionBar& GuildPVPMap::Hud() { return League().actionBar(); }
const PVPCharacter& GuildPVPMap::Rival() { return League().currentEnemy; }
PVPTeamList& GuildPVPMap::Team(PVPTeam side) {
  return side == PVPTeam::RED ? League().redTeamPlayers : League().blueTeamPlayers;
}
void GuildPVPMap::OpenFight() { League().EnterFight(); }
std::string GuildPVPMap::Title() { return Localize("Additional_395"); }
int GuildPVPMap::HealthMultiple(int ownLevel, int enemyLevel) {
  return GuildPVPHealthMultiple(ownLevel, enemyLevel);
}

// A status of 1 that GetMyRanking still finds in the family save makes it settle the fight as a
// defeat, so the mark is written as the fight begins.
void GuildPVPMap::MarkBegun() {
  DataManager& data = DataManager::instance();
  storage::Save(data.familySaveFile, "guildPVPStatus", 1);
  data.GuildPVPSave_Start();
}

void GuildPVPMap::TimeOut(bool victory) { League().Result(victory, false); }
void GuildPVPMap::RefreshLobby() { League().Refresh(); }

void GuildPVPMap::CloseFight() {
  League().isProgress = false;
  League().AfterFight();
}

}  // namespace game
