#include "game/guild/ranking/guild_ranking_manager.h"

#include "platform/content/content.h"

namespace game {

// UNBUILT: the board is the one that ranks guild goods 1.
GuildRankingManager::GuildRankingManager() {
  const json::Value settings = content::Settings("guild");
  for (const json::Member& board : settings["boards"].members())
    if (board.value.AsInt() == 1) rankingUUID = board.name;
}

}  // namespace game
