#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/pending_reply.h"
#include "platform/ui/list.h"

namespace backend {
struct Reply;
}

// What the war and the league read alike from a guild board and from the guild's goods.
namespace game {

class GuildWarRanking;
class GuildWarListBase;

struct GuildBoardEntry {
  std::string guildId;
  std::string guildName;
  int rank = 0;
  std::int64_t score = 0;
};

// The "rows" of a guild board's reply, in their order. Throws for a reply of another shape.
std::vector<GuildBoardEntry> GuildBoardEntries(const backend::Reply& reply);

struct GuildContribution {
  std::string nickname;
  // When it was last raised, in Korea: "yyyy-MM-dd HH:mm:ss".
  std::string time;
  std::int64_t amount = 0;
};

// Each member's share of the guild's goods `goods` (1 to 3), from the reply of the guild's goods. Throws for
// a reply of another shape.
std::vector<GuildContribution> GuildContributions(const backend::Reply& reply, int goods);

// Makes one row a guild, in the board's order, each asking for its guild and showing itself when it can. An
// empty page changes nothing, and so does one that cannot be read, which throws.
void ShowTopList(ui::List<GuildWarRanking>& list, const backend::Reply& reply);
// Asks for the first page of the guild board `board` behind the busy overlay and shows it in `list`, which
// `owner` holds; a page that cannot be read says so.
void LoadTopList(backend::CallbackOwner owner, ui::List<GuildWarRanking>& list, const std::string& board);
// One row a member, in the reply's order.
void ShowContributions(ui::List<GuildWarListBase>& list, const backend::Reply& reply, int goods);
// Asks for the own guild's goods behind the busy overlay and shows the members' shares of `goods` in `list`,
// which `owner` holds.
void LoadContributions(backend::CallbackOwner owner, ui::List<GuildWarListBase>& list, int goods);

}  // namespace game
