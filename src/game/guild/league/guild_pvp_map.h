#pragma once

#include <string>

#include "game/social/arena/pvp_map.h"

namespace game {

// One guild league fight, the in-map object of "GuildPVPRoom": the player's chosen character against the copy
// of another guild's member.
class GuildPVPMap : public duel::FightMap {
 public:
  GuildPVPMap();

  void Exit() override;

 protected:
  int Slot() override;
  PVPActionBar& Hud() override;
  const PVPCharacter& Rival() override;
  PVPTeamList& Team(PVPTeam side) override;
  void OpenFight() override;
  std::string Title() override;
  int HealthMultiple(int ownLevel, int enemyLevel) override;
  void MarkBegun() override;
  void TimeOut(bool victory) override;
  void RefreshLobby() override;
  void CloseFight() override;
};

}  // namespace game
