#include "game/guild/my_guild_manager.h"

// The parts of the player's own guild that belong to membership: the applicants and leaving.
namespace game {

void MyGuildManager::GetGuildRequest() {}  // UNBUILT
void MyGuildManager::GuildQuitButton() {}  // UNBUILT
void MyGuildManager::GuildQuit() {}        // UNBUILT

}  // namespace game
