#pragma once

#include "platform/engine/object.h"

namespace game {

// The guilds ranked by fame, ten a page, with a search by name.
class GuildRankingManager : public engine::Manager<GuildRankingManager> {
 public:
  void Open() {}  // UNBUILT
};

}  // namespace game
