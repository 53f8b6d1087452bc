#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

namespace game {

// The guild directory: the guilds to join for a player without one, the search by name, founding a guild with
// its symbol, and the join buttons of each row. It also keeps the guild symbols that every guild view shows.
class GuildManager : public engine::Manager<GuildManager> {
 public:
  // Opens the directory, when the player's level allows it and no guild war runs.
  void Open() {}   // UNBUILT
  void Close() {}  // UNBUILT
  // The my-guild refresh decides which of the two shows: the player's guild, or the directory.
  void ShowPanels(bool /*inGuild*/) {}  // UNBUILT
  // Loads the first guilds of the list again, or removes its rows.
  void GetGuildList() {}     // UNBUILT
  void RemoveGuildList() {}  // UNBUILT

  // The picture of a guild's symbol as a row or cell gives it; an index out of the list shows the first.
  const std::string& SymbolPicture(std::string_view /*symbol*/) const {  // UNBUILT
    static const std::string none;
    return none;
  }
  std::vector<std::string> symbol_Sprites;
};

}  // namespace game
