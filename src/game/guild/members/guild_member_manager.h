#pragma once

#include "platform/engine/object.h"

namespace game {

// The guild's member list: each member's levels, combat power, role, fame given and last activity; a row
// opens that account's profile, where the master appoints and the master or a vice master expels.
class GuildMemberManager : public engine::Manager<GuildMemberManager> {
 public:
  // Opens the member window on its first page and loads the list.
  void Open() {}  // UNBUILT
  // Loads the list again.
  void GetGuildMember() {}  // UNBUILT
};

}  // namespace game
