#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace game {

// What a guild's level gives its members, per mille.
struct GuildBenefitAbility {
  std::int64_t expValue = 0;
  std::int64_t mainValue = 0;
};

// The player's own guild.
// UNBUILT: only what the totals, the chat, the profile and the boards read.
class MyGuildManager : public engine::Manager<MyGuildManager> {
 public:
  // By guild level. Row 0 is for a player without a guild.
  std::vector<GuildBenefitAbility> guildBenefitAbilitys{{}};
  int myGuildLevel = 0;
  bool userGuildExist = false;
  // The guild's id; empty without a guild.
  std::string myGuildIndate;
  std::string myGuildName;

  // The level that `fame` has reached by `levels`, and how far into it, 0 to 1.
  struct LevelOfFame {
    int level = 0;
    double fill = 0;
  };
  static LevelOfFame LevelFromFame(const std::vector<int>& /*levels*/, std::int64_t /*fame*/) {  // UNBUILT
    return {};
  }

  // Reads the player's guild from the service again; `loading` shows the busy overlay meanwhile. When the
  // service answers that the player is no member (412), it calls `ChatManager::GuildLost` with the old name.
  void GetMyGuild(bool /*loading*/) {}
  // Loads the applicant list again (the applicant window's rows and the applicant dot). Built with the
  // member list, in guild/members.
  void GetGuildRequest();
  // The leave button: asks first, then `GuildQuit`.
  void GuildQuitButton();
  void GuildQuit();

  // The player's rank in it: 4 master, 3 vice master; below for a member or none.
  int mystatus = 0;
};

}  // namespace game
