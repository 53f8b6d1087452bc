#pragma once

#include <string>

#include "platform/engine/object.h"

namespace game {

// The guilds ranked by fame, ten a page, with a search by name.
class GuildRankingManager : public engine::Manager<GuildRankingManager> {
 public:
  GuildRankingManager();

  void Open() {}  // UNBUILT

  // The board of guild fame, which the guild league's search also asks.
  std::string rankingUUID;
};

}  // namespace game
