#pragma once

#include <array>

#include "platform/backend/params.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace backend {
struct BoardEntry;
struct Reply;
}  // namespace backend

namespace game {

// Sky Tower, Illusion barrier, arena, Tower of Trials.
enum class DungeonRankingType { 천공의탑, 허상의결계, PVP, 선택의탑 };

// One of a board's top ten. A tap opens that account's profile.
class DungeonRankingItem : public ui::Button {
 public:
  DungeonRankingItem(ui::Widget& parent, std::string name);

  void Set(DungeonRankingType rankType, const backend::BoardEntry& entry);
  void Infomation();

  std::string indate, nickname, characterName;
  ui::Text t_rank{*this, "t_rank"};
  ui::Text t_Nickname{*this, "t_Nickname"};
  ui::Text t_Type{*this, "t_Type"};
  ui::Text t_score{*this, "t_score"};
  // The arena's rows only.
  ui::Image tierIcon{*this, "tierIcon", ui::kHidden};
  ui::Text t_Tier{*this, "t_Tier", ui::kHidden};
};

// The leaderboard in a mode's lobby, which has it as a member: the own place and the top ten.
// social/ModeBoard.qml shows it. The boards also hold game state, so the lobby says what each answer means to
// its mode.
class ModeBoard : public ui::Panel {
 public:
  ModeBoard(ui::Widget& parent, DungeonRankingType type);

  const DungeonRankingType type;
  // What an upload writes.
  std::function<backend::Params()> columns;
  // The account has no entry, as at the start of a season; it sets the name and the score. Without `adopt`
  // only the drawing was asked for.
  std::function<void(bool adopt)> onNoEntry;
  // These may be empty. The first follows the usual drawing of the own entry.
  std::function<void(const backend::BoardEntry&, bool adopt)> onOwnEntry;
  // The own entry could not be read: the lobby closes.
  ui::Action onUnavailable;
  // An upload of any of the mode boards has gone through.
  ui::Action onUploaded;

  ui::Text t_Rank{*this, "t_Rank"};
  ui::Text t_Nickname{*this, "t_Nickname"};
  ui::Text t_Score{*this, "t_Score"};
  ui::List<DungeonRankingItem> rankingList{*this, "rankingList"};
};

// Reads the four boards of the modes into their lobbies' panels. `DataManager::DungeonRankingUpdate` writes
// them.
class DungeonRankingManager : public engine::Manager<DungeonRankingManager> {
 public:
  DungeonRankingManager();

  void GetMyRank(DungeonRankingType board, bool loading) { ReadOwnEntry(board, loading, true); }
  // Draws the own entry, without taking its values over.
  void OnlyGetMyRank(DungeonRankingType board, bool loading) { ReadOwnEntry(board, loading, false); }
  void GetRanking(DungeonRankingType board);

  ModeBoard& Board(DungeonRankingType board) const { return *boards_.at(static_cast<int>(board)); }
  // An upload of one of the boards has gone through: every lobby that waits for one hears of it.
  void Uploaded() const;

  // The ids of the boards, by type.
  const std::vector<std::string> rankingUUID;
  DungeonRankingType currentType{};

 private:
  friend class ModeBoard;
  void ReadOwnEntry(DungeonRankingType board, bool loading, bool adopt);

  std::array<engine::Handle<ModeBoard>, 4> boards_;
};

}  // namespace game
