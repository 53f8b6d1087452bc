#pragma once

#include <string>

#include "game/social/arena/pvp_team.h"
#include "platform/engine/object.h"

namespace game {

// The guild league.
class GuildPVPManager : public engine::Manager<GuildPVPManager> {
 public:
  // Opens the league's lobby.
  void Open() {}  // UNBUILT
  // The live value of "GuildPVPRecord": victories, defeats, today's matches and the start of that day, joined
  // by "/".
  std::string RecordText() const { return {}; }  // UNBUILT
  // Takes the result of a fight.
  void Result(bool /*victory*/, bool /*remote*/) {}  // UNBUILT
  // Hides the guilds' names on the fight screen that the arena shares.
  void HideGuildNames() {}  // UNBUILT
  // Redraws the lobby, with the guild's points as its standings show them.
  void Refresh() {}  // UNBUILT
  // A new season: no victories and no defeats; the day's matches stay. Saves the record.
  void ResetSeasonRecord() {}  // UNBUILT

  // The fighters of the running fight, by side.
  PVPTeamList redTeamPlayers, blueTeamPlayers;
};

}  // namespace game
