#pragma once

#include "game/social/arena/pvp_team.h"

namespace game {

// The one-against-one fight that is loaded: an arena match while `DungeonManager::pvpMap` holds one, else a
// guild league fight while `DungeonManager::guildPVPMap` does. With neither, it is the arena's lobby that
// holds the fighters and takes the result. The fighters reach their lists, the timer and the result through
// this alone.
struct PVPFight {
  static bool IsLeague();
  static PVPTeamList& RedTeam();
  static PVPTeamList& BlueTeam();
  // The side that a fighter of `team` fights.
  static PVPTeamList& Opponents(PVPTeam team) { return team == PVPTeam::RED ? BlueTeam() : RedTeam(); }
  // Counts damage taken by the fighter of `victim`, as the time-out decides by it.
  static void AddDamageTaken(PVPTeam victim, double damage);
  static void StopTimeCount();
  static void Result(bool victory);
};

}  // namespace game
