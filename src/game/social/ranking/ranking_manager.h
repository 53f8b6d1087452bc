#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/hub/main_menu.h"
#include "game/shell/widgets/tap_menu.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace backend {
struct BoardEntry;
struct Reply;
}  // namespace backend

namespace game {

// The seven account boards, in the order of their ids in content/settings/ranking.json: family level, family
// combat power, the best character's level, combat power, attack, defence and health.
enum class RankingType { 가문레벨, 가문전투력, 캐릭터레벨, 캐릭터전투력, 공격력, 방어력, 체력 };

// One entry of a page. Its guild is asked for once it is made; the row shows when the answer is in.
class RankingItem : public ui::Button {
 public:
  RankingItem(ui::Widget& parent, std::string name);

  void GetGuild();
  void Refresh();
  void Infomation();

  std::string indate, familyname, nickname, guildName;
  RankingType rankType{};
  int rank = 0;
  std::int64_t score = 0;

  ui::Text t_rank{*this, "t_rank"};
  ui::Text t_Nickname{*this, "t_Nickname"};
  ui::Text t_GuildName{*this, "t_GuildName"};
  ui::Text t_scoreTitle{*this, "t_scoreTitle"};
  ui::Text t_score{*this, "t_score"};
};

// The account leaderboard window: a tab a board, the player's own place and pages of ten. It also keeps the
// player's place on the family combat power board for the world chat. social/Ranking.qml lays it out.
class RankingManager : public engine::Manager<RankingManager> {
 public:
  static constexpr int kBoards = 7;
  static constexpr int kEntriesPerPage = 10;
  static constexpr int kLastPage = 9;

  RankingManager();
  ~RankingManager() override;

  void Open();
  void Close();
  void GetMyRank(int board);
  void GetRanking(int board);
  void PrevButton();
  void NextButton();

  // By `RankingType`.
  const std::vector<std::string> rankingUUID;
  int currentType = 0;
  int page = 0;
  // The player's rank on the family combat power board; 0 until it is known.
  int myRank = 0;

  MenuEntry entry{"ranking", [this] { Open(); }};
  ui::Panel popup;
  ui::Panel material{popup, "popup"};
  ui::Button closeButton{popup, "close", [this] { Close(); }};
  TapMenuGroup tap{popup, "tabs"};
  ui::Panel own{popup, "own"};
  ui::Text t_Rank{own, "t_Rank"};
  ui::Text t_Nickname{own, "t_Nickname"};
  ui::Text t_GuildName{own, "t_GuildName"};
  ui::Text t_MainScoreType{own, "t_MainScoreType"};
  ui::Text t_ScoreType{own, "t_ScoreType"};
  ui::Text t_Score{own, "t_Score"};
  ui::List<RankingItem> rankingList{popup, "rows"};
  ui::Button prevButton{popup, "prev", [this] { PrevButton(); }};
  ui::Button nextButton{popup, "next", [this] { NextButton(); }};

 private:
  void OnFirstFrame() override;
  void ShowOwnEntry(int board, const backend::Reply& reply);
  void ShowPage(int board, const backend::Reply& reply);

  std::array<std::unique_ptr<TapMenu>, kBoards> tabs_;
  engine::Tween fade_;
  bool on_ = false;
};

// How a board names an entry and shows its score.
std::string RankingName(RankingType board, const std::string& familyName, const std::string& characterName);
const char* RankingCaption(RankingType board);
// Plain digits for the level boards, contracted for the others.
std::string RankingScore(RankingType board, std::int64_t score);
// A guild's name in gold, or "Ranking_10" in grey without one.
void ShowGuild(ui::Text& line, const std::string& guildName);

}  // namespace game
