/*
 * Keeps the guild's standing on the league board in two texts, t_Rank and t_Score, which are both
 * the display and the source the lobby reads. GetMyRanking is the centre: it settles an unfinished
 * fight, asks for the guild's place, rewrites the texts and then refreshes the lobby.
 * RankingUpdate sends points up but leaves the texts alone, so a new total shows after the next
 * GetMyRanking. The top tab runs GetRanking, which asks for the own place along with the list.
 */
#include "game/guild/league/guild_pvp_ranking_manager.h"

#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/guild/war/guild_boards.h"
#include "game/guild/war/guild_war_rows.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/shell/widgets/popup.h"
#include "game/shell/widgets/tap_menu.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "platform/content/content.h"
#include "platform/json/value.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// The league's points are the guild's third goods.
constexpr int kLeagueGoods = 3;

// The settings map board names to goods numbers; the first board with number 3 gives the name that
// the requests use as rankingUUID.
std::string LeagueBoard() {
  const json::Value guild = content::Settings("guild");
  for (const json::Member& board : guild["boards"].members())
    if (board.value.AsInt() == kLeagueGoods) return board.name;
  return {};
}

}  // namespace

// Members are built in declaration order, so popup comes before the children built on it. The tab
// callbacks reach back into the manager, whose rankingUUID is set only after this object, so they
// must not run while it is being built.
struct GuildPVPRankingManager::Screens {
  explicit Screens(GuildPVPRankingManager& ranking) : ranking(ranking) {}

  GuildPVPRankingManager& ranking;

  // The league tab's ranking panel.
  ui::Panel popup{GuildPVPManager::instance().Page(), "ranking", "guild/GuildLeagueRanking.qml", ui::kHidden};
  ui::Text t_Rank{popup, "t_Rank"}, t_Score{popup, "t_Score"};
  TapMenuGroup tabs{popup, "tabs"};
  ui::Panel topPage{popup, "topPage"};
  ui::List<GuildWarRanking> rankingList{topPage, "rows"};
  ui::Panel statesPage{popup, "statesPage"};
  ui::List<GuildWarListBase> stateList{statesPage, "rows"};
  TapMenu topTab{tabs, "top", &topPage, [this] { ranking.GetRanking(); }};
  TapMenu statesTab{tabs, "states", &statesPage, [this] { ranking.GetStates(); }};
};

GuildPVPRankingManager::GuildPVPRankingManager()
    : screens_(std::make_unique<Screens>(*this)),
      rankingUUID(LeagueBoard()),
      t_Rank(screens_->t_Rank),
      t_Score(screens_->t_Score) {
  t_Rank.text = Localize("GuildWar_1");
  t_Score.text = "0";
  GuildPVPManager::instance().AttachRanking(screens_->popup,
                                            [this] { screens_->tabs.TapSelect(screens_->topTab); });
}

// Defined here because unique_ptr needs the complete Screens to delete it, and the header only
// declares that type.
GuildPVPRankingManager::~GuildPVPRankingManager() = default;

void GuildPVPRankingManager::RankingUpdate(int score) {
  backend::Client::instance().Send(
      backend::UpdateGuildGoods(rankingUUID, kLeagueGoods, true, score), this,
      [](const backend::Reply& reply) {
        try {
          if (!reply.IsSuccess()) DataManager::instance().ErrorCodeCheck(reply);
        } catch (const std::exception& error) {
          LogManager::InsertLog("길드 PVP 종료 Exception", {{"에러 내용 : ", error.what()}});
        }
        // Placed after the try block, so the overlay goes off on success, on a refused upload and
        // after a logged exception alike.
        LoadingManager::instance().Loading_Off();
      });
}

void GuildPVPRankingManager::GetMyRanking(bool loading) {
  if (loading) LoadingManager::instance().Loading_On();
  DataManager& data = DataManager::instance();
  GuildPVPManager* league = GuildPVPManager::find();
  // A fight that the game left without its result counts as lost, before the points are shown.
  if (league && storage::Load(data.familySaveFile, "guildPVPStatus", 0) == 1) league->Result(false, true);

  backend::Client::instance().Send(
      backend::GetGuildPlace(rankingUUID, MyGuildManager::instance().myGuildIndate), this,
      [this, loading](const backend::Reply& reply) {
        if (reply.IsSuccess()) {
          // An entry list that throws here, as at(0) does on an empty one, does so before either
          // text is written, so the previous place and points stay.
          try {
            // Of several entries, the league shows the first.
            const GuildBoardEntry own = GuildBoardEntries(reply).at(0);
            t_Rank.text = Localize("GuildWar_3", own.rank);
            t_Score.text = GameSystem::Comma_Set(static_cast<double>(own.score));
          } catch (const std::exception& error) {
            Debug::Log(error.what());
          }
        } else {
          if (reply.status == backend::status::kNotFound) {
            // No entry is how a new season begins.
            GuildPVPManager* league = GuildPVPManager::find();
            // ResetSeasonRecord saves what it resets, so the key check keeps this from creating a
            // record where none is stored.
            if (league && storage::KeyExists(DataManager::instance().familySaveFile, "GuildPVPRecord"))
              league->ResetSeasonRecord();
            t_Rank.text = Localize("GuildWar_1");
            t_Score.text = "0";
          } else {
            Toast("GuildWar_2");
          }
          DataManager::instance().ErrorCodeCheck(reply);
        }
        if (loading) LoadingManager::instance().Loading_Off();
        // Comes last because the lobby takes its place and points from the texts set above; a
        // failed request refreshes it too.
        if (GuildPVPManager* league = GuildPVPManager::find()) league->Refresh();
      });
}

void GuildPVPRankingManager::Open() { GuildPVPManager::instance().RankingOpen(); }

void GuildPVPRankingManager::Close() { GuildPVPManager::instance().LobbyTabOpen(); }

void GuildPVPRankingManager::GetRanking() {
  GetMyRanking(false);
  LoadTopList(this, screens_->rankingList, rankingUUID);
}

void GuildPVPRankingManager::GetStates() { LoadContributions(this, screens_->stateList, kLeagueGoods); }

}  // namespace game
