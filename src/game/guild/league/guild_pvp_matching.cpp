// Finding the league's opponent: a guild next to the player's on the league board (or, without an entry
// there, on the fame board), one of its members at random and that member's strongest character. Every way
// that ends without a fight clears the busy overlay and the search.

#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/league/guild_pvp_ranking_manager.h"
#include "game/guild/league/guild_pvp_screens.h"
#include "game/guild/my_guild_manager.h"
#include "game/guild/ranking/guild_ranking_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/social/arena/opponent_search.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "platform/engine/random.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr int kRankNeighbours = 1;
constexpr int kRandomNeighbours = 10;
constexpr int kMemberLimit = 100;
constexpr int kRowsPerRead = 10;
constexpr const char* kCharacterTable = "Character";
constexpr const char* kSkillTable = "Skill";

backend::Client& Client() { return backend::Client::instance(); }
void OverlayOn() { LoadingManager::instance().Loading_On(); }

struct Candidate {
  std::string id;
  std::string name;
};

// A reply that cannot be read ends the search as a failed one would, and says so in the play log.
template <class Read>
backend::ReplyCallback Guarded(GuildPVPManager& league, std::string_view refusal, Read read) {
  return [&league, refusal, read](const backend::Reply& reply) {
    try {
      read(reply);
    } catch (const std::exception& error) {
      LogManager::InsertLog("Exception", {{"에러 내용 : ", error.what()}});
      league.FailSearch(refusal);
    }
  };
}

const std::vector<json::Value>& RowsOf(const backend::Reply& reply) { return reply.body["rows"].items(); }

}  // namespace

void GuildPVPManager::FailSearch(std::string_view slug) {
  if (!slug.empty()) Toast(slug);
  LoadingManager::instance().Loading_Off();
  isProgress = false;
}

void GuildPVPManager::_Matching() {
  isProgress = true;
  autoMatching = false;
  // Whatever the last opponent had, this one starts from nothing.
  currentEnemy = {};
  RankMatching();
}

void GuildPVPManager::RankMatching() {
  OverlayOn();
  Client().Enqueue(backend::GetGuildsAround(GuildPVPRankingManager::instance().rankingUUID, kRankNeighbours),
                   *this,
                   Guarded(*this, "PVP_6", [this](const backend::Reply& r) { OnGuildsAround(r, false); }));
}

void GuildPVPManager::RandomMatching() {
  Client().Enqueue(backend::GetGuildsAround(GuildRankingManager::instance().rankingUUID, kRandomNeighbours),
                   *this,
                   Guarded(*this, "PVP_6", [this](const backend::Reply& r) { OnGuildsAround(r, true); }));
}

void GuildPVPManager::OnGuildsAround(const backend::Reply& reply, bool random) {
  if (!reply.IsSuccess()) {
    const bool noEntry = reply.status == backend::status::kNotFound;
    // Without a place on the league board the neighbours come from the fame board; the search goes on.
    if (noEntry && !random) return RandomMatching();
    return FailSearch(noEntry && random ? "Additional_398" : "PVP_6");
  }
  const MyGuildManager& own = MyGuildManager::instance();
  std::vector<Candidate> candidates;
  for (const json::Value& row : RowsOf(reply)) {
    const std::string& id = row["guildInDate"].AsText();
    if (id != own.myGuildIndate) candidates.push_back({id, row["guildName"].AsText()});
  }
  if (candidates.empty()) return random ? FailSearch("Additional_398") : RandomMatching();
  const Candidate& picked = duel::AnyOf(candidates);
  Screens& s = *screens_;
  s.t_RedGuildName.text = own.myGuildName;
  s.t_BlueGuildName.text = picked.name;
  s.t_RedGuildName.Show();
  s.t_BlueGuildName.Show();
  Client().Enqueue(backend::GetGuildMembers(picked.id, kMemberLimit), *this,
                   Guarded(*this, "PVP_6", [this](const backend::Reply& r) { OnMembers(r); }));
}

void GuildPVPManager::OnMembers(const backend::Reply& reply) {
  if (!reply.IsSuccess()) return FailSearch("PVP_6");
  std::vector<std::string> members;
  for (const backend::Cell& row : reply.Rows()) {
    const backend::Cell* id = row.Find("gamerInDate");
    if (id && id->IsText()) members.push_back(id->AsText());
  }
  // A guild always has its master; a list without one is a reply that cannot be used.
  if (members.empty()) return FailSearch("PVP_6");
  Client().Enqueue(backend::GetRowsOf(kCharacterTable, duel::AnyOf(members), kRowsPerRead), *this,
                   Guarded(*this, "PVP_8", [this](const backend::Reply& r) { OnCharacters(r); }));
}

void GuildPVPManager::OnCharacters(const backend::Reply& reply) {
  std::optional<PVPCharacter> best = duel::StrongestOpponent(reply);
  if (!best) return FailSearch("PVP_8");
  currentEnemy = std::move(*best);
  Client().Enqueue(backend::GetRowsOf(kSkillTable, currentEnemy.ownerIndate, kRowsPerRead), *this,
                   Guarded(*this, "PVP_7", [this](const backend::Reply& r) { OnSkills(r); }));
}

void GuildPVPManager::OnSkills(const backend::Reply& reply) {
  if (!duel::ReadOpponentSkills(reply, currentEnemy)) return FailSearch("PVP_7");
  DungeonManager::instance().DungeonMapLoad(DungeonType::길드PVP);
  CountMatch();
  // The overlay stays on while the fight loads: the load takes it off when the fighters stand.
}

void GuildPVPManager::CountMatch() {
  // Short of diamonds the fight takes place all the same, and counts for nothing: the match button is the
  // gate.
  if (duel::CountMatch(matchingCount, kFreeMatches, kMatchPrice)) SaveRecord();
}

}  // namespace game
