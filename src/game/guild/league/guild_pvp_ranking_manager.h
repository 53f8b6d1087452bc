#pragma once

#include <memory>
#include <string>

#include "platform/engine/object.h"

namespace ui {
class Text;
}

namespace game {

// The guild league's standings on its guild board, which ranks the guilds' third goods, the league points:
// the upload of each fight's points, the player's guild's place and points (from which the lobby takes its
// tier), the top ten and what each member has won. Asking for the own place also settles a fight that the
// game left unfinished, and starts the player's season again when the guild has no entry.
class GuildPVPRankingManager : public engine::Manager<GuildPVPRankingManager> {
  // First, since the texts below are its.
  struct Screens;
  const std::unique_ptr<Screens> screens_;

 public:
  GuildPVPRankingManager();
  ~GuildPVPRankingManager() override;

  // Adds `score` league points to the player's guild on the league board.
  void RankingUpdate(int score);
  void GetMyRanking(bool loading);
  // The league's ranking control: the league tab's ranking panel, on the top list; and back to the lobby.
  void Open();
  void Close();
  void GetRanking();
  void GetStates();

  // The league board.
  const std::string rankingUUID;
  // The guild's place, and its points with digit grouping, which the lobby reads.
  ui::Text& t_Rank;
  ui::Text& t_Score;
};

}  // namespace game
