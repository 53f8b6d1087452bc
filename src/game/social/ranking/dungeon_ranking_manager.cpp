/*
 * Requests the own entry and the top rows of a mode's leaderboard and draws the replies into the
 * panel of that mode's lobby. A `ModeBoard` enters itself in the manager's table when it is built,
 * and a reply finds its panel there by type, so the panel has to exist by then. The own entry also
 * goes through the lobby's callbacks, with `adopt` handed on unchanged, whereas the top rows are
 * only drawn.
 */
#include "game/social/ranking/dungeon_ranking_manager.h"

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/social/arena/pvp_manager.h"
#include "game/social/profile/other_player_manager.h"
#include "platform/backend/boards.h"
#include "platform/backend/client.h"
#include "platform/content/content.h"
#include "platform/text/number.h"

namespace game {
namespace {

using backend::BoardEntry;
using backend::Reply;
using enum DungeonRankingType;

constexpr int kTopEntries = 10;

// On the Illusion's board the character that made the score is named too.
std::string NameOf(DungeonRankingType board, const BoardEntry& entry) {
  return board == 허상의결계 ? entry.nickname + " " + entry.extraData : entry.nickname;
}

std::string ScoreOf(DungeonRankingType board, const BoardEntry& entry) {
  const double score = text::ParseDouble(entry.score);
  return board == 허상의결계 ? GameSystem::ToLargeNumberWithDouble(score) : GameSystem::Comma_Set(score);
}

const char* CaptionOf(DungeonRankingType board) {
  if (board == 허상의결계) return "Illusion_31";
  // Sky Tower and Tower of Trials share the last caption.
  return board == PVP ? "GuildWar_46" : "LimitTower_11";
}

void ShowOwnEntry(ModeBoard& board, const Reply& reply, bool adopt) {
  if (reply.IsSuccess()) {
    const std::vector<BoardEntry> entries = backend::BoardEntries(reply);
    // With an empty list the index wraps around and `at` throws, before any text is changed or
    // callback run.
    const BoardEntry& own = entries.at(entries.size() - 1);
    board.t_Rank.text = Localize("Illusion_23", own.rank);
    board.t_Nickname.text = NameOf(board.type, own);
    board.t_Score.text = ScoreOf(board.type, own);
    if (board.onOwnEntry) board.onOwnEntry(own, adopt);
    return;
  }
  // Having no entry is an expected answer with its own callback, which is called without a test,
  // so a lobby has to set `onNoEntry`.
  if (reply.status == backend::status::kNotFound) {
    board.t_Rank.text = Localize("Illusion_22");
    board.onNoEntry(adopt);
  } else if (board.onUnavailable) {
    board.onUnavailable();
    Toast("Ranking_1");
  }
  // Both kinds of failure end here, a missing entry included.
  DataManager::instance().ErrorCodeCheck(reply);
}

void ShowTop(ModeBoard& board, const Reply& reply) {
  if (!reply.IsSuccess()) return DataManager::instance().ErrorCodeCheck(reply);
  try {
    const std::vector<BoardEntry> entries = backend::BoardEntries(reply);
    // The old rows go only once the reply has been read and holds entries; an empty or unreadable
    // one leaves them standing.
    if (!entries.empty()) board.rankingList.Clear();
    for (const BoardEntry& entry : entries) board.rankingList.Add().Set(board.type, entry);
  } catch (const std::exception& error) {
    Debug::Log(error.what());
    Toast("Ranking_2");
  }
}

}  // namespace

DungeonRankingItem::DungeonRankingItem(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { Infomation(); }) {
  // Nicknames are drawn literally, so tags inside one do not format the row.
  t_Nickname.markup = false;
}

void DungeonRankingItem::Set(DungeonRankingType rankType, const BoardEntry& entry) {
  // Kept for `Infomation`, which needs them at a later tap, when `entry` may be gone.
  indate = entry.gamerInDate;
  nickname = entry.nickname;
  characterName = entry.extraData;
  t_rank.text = Localize("Illusion_23", entry.rank);
  t_Nickname.text = NameOf(rankType, entry);
  t_Type.text = Localize(CaptionOf(rankType));
  t_score.text = ScoreOf(rankType, entry);
  // On the arena's board a row shows its tier too.
  const bool arena = rankType == PVP;
  tierIcon.SetActive(arena);
  t_Tier.SetActive(arena);
  if (!arena) return;
  const PVPManager& pvp = PVPManager::instance();
  // The arena's score is its points, and both the tier's icon and its name are derived from them.
  const int points = text::ParseInt(entry.score);
  tierIcon.picture = pvp.TierIcon(pvp.GetTier(points));
  t_Tier.text = pvp.GetTierName(points);
}

void DungeonRankingItem::Infomation() {
  // The player's own row is recognised by the family name and opens no profile.
  if (nickname == DataManager::instance().familyName) return Toast("Guild_26");
  OtherPlayerManager::instance().DetailOpenByIndate(Localize("Guild_27", nickname), indate, characterName);
}

ModeBoard::ModeBoard(ui::Widget& parent, DungeonRankingType type) : Panel(parent, "board"), type(type) {
  t_Nickname.markup = false;
  // `Board` dereferences this slot without a test. A second panel of the same type would take the
  // slot over.
  DungeonRankingManager::instance().boards_.at(static_cast<int>(type)) = this;
}

// The ids have to stand in the order of `DungeonRankingType`, whose value is the index: PVP reads
// the third id, at index 2.
DungeonRankingManager::DungeonRankingManager()
    : rankingUUID(content::Settings("ranking")["modeBoards"].AsTexts()) {}

void DungeonRankingManager::ReadOwnEntry(DungeonRankingType board, bool loading, bool adopt) {
  if (loading) LoadingManager::instance().Loading_On();
  const auto onReply = [this, board, loading, adopt](const Reply& reply) {
    // `loading` is captured so that the overlay is taken down exactly when this call put it up,
    // and before the drawing, which can throw.
    if (loading) LoadingManager::instance().Loading_Off();
    ShowOwnEntry(Board(board), reply, adopt);
  };
  backend::Client::instance().Send(backend::GetOwnBoardEntry(rankingUUID.at(static_cast<int>(board))), this,
                                   onReply);
}

void DungeonRankingManager::Uploaded() const {
  // Every registered board is told, whichever one was uploaded; empty slots and boards without the
  // callback are passed over.
  for (const engine::Handle<ModeBoard>& board : boards_)
    if (board && board->onUploaded) board->onUploaded();
}

void DungeonRankingManager::GetRanking(DungeonRankingType board) {
  currentType = board;
  LoadingManager::instance().Loading_On();
  const auto onReply = [this, board](const Reply& reply) {
    LoadingManager::instance().Loading_Off();
    ShowTop(Board(board), reply);
  };
  backend::Client::instance().Send(
      backend::GetBoardPage(rankingUUID.at(static_cast<int>(board)), kTopEntries), this, onReply);
}

}  // namespace game
