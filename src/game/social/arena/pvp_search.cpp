// Finding an opponent: a character of a level band for the lower tiers, a neighbour on the board above them.
// Every way that ends without a match clears the busy overlay and the search.

#include "game/guild/league/guild_pvp_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/server_tables.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/social/arena/opponent_search.h"
#include "game/social/arena/pvp_manager.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/backend/boards.h"
#include "platform/backend/client.h"
#include "platform/backend/reply.h"
#include "platform/engine/random.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// Also the measure of a full answer: a level band that returns fewer rows than this is widened.
constexpr int kRowsPerRead = 10;
// Bounds the widening, so that a thinly filled table cannot keep a search going for ever.
constexpr int kMaxLevelReplies = 10;
constexpr int kNeighbours = 5;
constexpr const char* kCharacterTable = "Character";
constexpr const char* kSkillTable = "Skill";

backend::Client& Client() { return backend::Client::instance(); }
void OverlayOn() { LoadingManager::instance().Loading_On(); }
void OverlayOff() { LoadingManager::instance().Loading_Off(); }

// A reply that cannot be read ends the search as a failed one would, and says so in the play log.
template <class Read>
void Guarded(PVPManager& arena, std::string_view refusal, Read read) {
  // What the handler calls in turn is covered too, such as the sending of the next request.
  try {
    read();
  } catch (const std::exception& error) {
    LogManager::InsertLog("Exception", {{"에러 내용 : ", error.what()}});
    Toast(refusal);
    OverlayOff();
    arena.isProgress = false;
  }
}

}  // namespace

// The handlers return straight through this, so a refused search leaves neither overlay nor flag
// behind. The match count is untouched, as only `StartMatch` changes it.
void PVPManager::FailSearch(std::string_view slug) {
  Toast(slug);
  OverlayOff();
  isProgress = false;
}

void PVPManager::_Matching() {
  isProgress = true;
  autoMatching = false;
  // The fight screen is the guild league's too; here no guild is named.
  if (GuildPVPManager* league = GuildPVPManager::find()) league->HideGuildNames();
  // Whatever the last opponent had, this one starts from nothing.
  currentEnemy = {};
  // From this tier on the level band is not used, and its three search fields keep their old
  // values.
  if (GetTier(reaguePoint) >= kRankMatchingTier) return RankMatching();
  // 1000 points give level 50 and 1300 give 300 * 0.66 + 50 = 248, unless `kFighterLevel` is
  // higher. Fewer than 1000 points would give less than 50.
  searchCondition =
      std::max(kFighterLevel, static_cast<int>((static_cast<float>(reaguePoint) - 1000) * 0.66f + 50));
  // A tenth of the level, cut to a whole number: 248 gives 24, so the first band is 248 to 272.
  searchRange = static_cast<int>(static_cast<float>(searchCondition) * 0.1f);
  serchCount = 0;
  LevelMatching();
}

// Runs once for each band. The lower end stays and only `searchRange` grows between calls.
void PVPManager::LevelMatching() {
  OverlayOn();
  Client().Enqueue(
      backend::GetRowsBetween(kCharacterTable, "Level", searchCondition, searchCondition + searchRange,
                              kRowsPerRead),
      *this, [this](const backend::Reply& reply) { Guarded(*this, "PVP_6", [&] { OnLevelRows(reply); }); });
}

void PVPManager::OnLevelRows(const backend::Reply& reply) {
  if (!reply.IsSuccess()) return FailSearch("PVP_6");
  // Counts successful replies only, as a failed one has already ended the search.
  ++serchCount;
  const std::vector<backend::Cell> rows = reply.Rows();
  // Too few rows push the upper end out by another tenth: from 248 to 272, then 248 to 296. The
  // tenth short answer ends the search instead.
  if (std::ssize(rows) < kRowsPerRead) {
    searchRange += static_cast<int>(static_cast<float>(searchCondition) * 0.1f);
    if (serchCount < kMaxLevelReplies) return LevelMatching();
    return FailSearch("PVP_6");
  }
  const std::string& own = DataManager::instance().familyName;
  bool anyOther = false;
  std::vector<PVPCharacter> usable;
  for (const backend::Cell& row : rows) {
    const backend::Cell* family = row.Find("FamilyName");
    // Skips the player's own characters. A row without a readable family name counts as someone
    // else's.
    if (family && family->IsText() && family->AsText() == own) continue;
    // Kept apart from `usable` to tell two failures from each other: nobody else in the band, or
    // others whose rows could not be read.
    anyOther = true;
    if (std::optional<PVPCharacter> read = PVPCharacter::FromRow(row)) usable.push_back(std::move(*read));
  }
  if (!anyOther) return FailSearch("PVP_6");
  if (usable.empty()) return FailSearch("PVP_8");
  currentEnemy = duel::AnyOf(usable);
  AskSkills();
}

// The first of three requests on this route: the board's neighbours, one neighbour's characters,
// then that character's skills.
void PVPManager::RankMatching() {
  OverlayOn();
  const std::string& board =
      DungeonRankingManager::instance().rankingUUID.at(static_cast<int>(DungeonRankingType::PVP));
  Client().Send(
      backend::GetOwnBoardEntryAround(board, kNeighbours), *this,
      [this](const backend::Reply& reply) { Guarded(*this, "PVP_6", [&] { OnRankEntries(reply); }); });
}

void PVPManager::OnRankEntries(const backend::Reply& reply) {
  if (!reply.IsSuccess()) return FailSearch("PVP_6");
  std::vector<backend::BoardEntry> others;
  // The board is asked for the entries around the player's own, so that one has to be dropped.
  for (backend::BoardEntry& entry : backend::BoardEntries(reply))
    if (entry.nickname != DataManager::instance().familyName) others.push_back(std::move(entry));
  if (others.empty()) return FailSearch("PVP_6");
  // A copy, since the entries go out of scope before the reply arrives.
  const std::string account = duel::AnyOf(others).gamerInDate;
  Client().Enqueue(
      backend::GetRowsOf(kCharacterTable, account, kRowsPerRead), *this,
      [this](const backend::Reply& reply) { Guarded(*this, "PVP_8", [&] { OnOpponentRows(reply); }); });
}

void PVPManager::OnOpponentRows(const backend::Reply& reply) {
  // An account may have several characters; one is chosen here, and an account that yields none
  // ends the search.
  std::optional<PVPCharacter> best = duel::StrongestOpponent(reply);
  if (!best) return FailSearch("PVP_8");
  currentEnemy = std::move(*best);
  AskSkills();
}

// Both routes meet here. `currentEnemy` must be filled first, as its owner selects the skill rows.
void PVPManager::AskSkills() {
  Client().Enqueue(backend::GetRowsOf(kSkillTable, currentEnemy.ownerIndate, kRowsPerRead), *this,
                   [this](const backend::Reply& reply) {
                     bool read = false;
                     Guarded(*this, "PVP_7", [&] { read = OnSkillRows(reply); });
                     // Outside the guard, so that an exception while the match starts is not
                     // reported as unreadable skills. `read` stays false if the handler refuses or
                     // throws.
                     if (read) StartMatch();
                   });
}

bool PVPManager::OnSkillRows(const backend::Reply& reply) {
  if (duel::ReadOpponentSkills(reply, currentEnemy)) return true;
  // Ends the search itself, so the caller has only to stop on false.
  FailSearch("PVP_7");
  return false;
}

// Reached only with an opponent whose character and skills were both read. `isProgress` stays set
// from here on.
void PVPManager::StartMatch() {
  DungeonManager::instance().DungeonMapLoad(DungeonType::PVP);
  const std::string& file = DataManager::instance().familySaveFile;
  // The count is written to the save only when `CountMatch` answers true.
  if (duel::CountMatch(matchingCount, kFreeMatches, kMatchPrice))
    storage::Save(file, "MatchingCount", matchingCount);
  DailyMissionManager::instance().DailyMissionCount(DailyMissionType::PVP도전, 1);
  // The overlay stays on while the match loads: the load takes it off when the fighters stand.
}

}  // namespace game
