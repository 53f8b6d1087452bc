#pragma once

#include <string>

#include "platform/engine/object.h"

namespace game {

// The guild league.
class GuildPVPManager : public engine::Manager<GuildPVPManager> {
 public:
  // The live value of "GuildPVPRecord": victories, defeats, today's matches and the start of that day, joined
  // by "/".
  std::string RecordText() const { return {}; }  // UNBUILT
};

}  // namespace game
