#pragma once

#include "game/social/arena/pvp_team.h"
#include "platform/engine/object.h"

namespace game {

// The arena.
// UNBUILT: only what others use.
class PVPManager : public engine::Manager<PVPManager> {
 public:
  void Open() {}

  // Takes the result of a match: `remote` for one that was settled after the game had gone.
  void Result(bool /*victory*/, bool /*remote*/) {}  // UNBUILT

  // It is looking for one opponent after another by itself.
  bool autoMatching = false;
  // The fighters of the running match, by side.
  PVPTeamList redTeamPlayers, blueTeamPlayers;
};

}  // namespace game
