#pragma once

#include "platform/engine/object.h"

namespace game {

// The applicant window: the accounts that asked to join the guild, with approve and reject; the master's and
// the vice masters'. `MyGuildManager::GetGuildRequest` fills it.
class GuildRequestManager : public engine::Manager<GuildRequestManager> {
 public:
  // Opens the window and loads the list.
  void Open() {}  // UNBUILT
};

}  // namespace game
