/*
 * Fills the ranking tab through chained backend requests, either for a page of the fame board or
 * for one guild searched by name. A page takes one request for its rows, then one per guild; the
 * details gather in guildInfos and become rows when the last reply is counted. A search goes from
 * name to id, from id to guild, and from guild to its place on the board. Both paths share load_:
 * NewLoad raises it, each callback carries the number it started with, and a callback whose number
 * is out of date does nothing.
 */
#include "game/guild/ranking/guild_ranking_manager.h"

#include "game/guild/directory/guild_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "platform/content/content.h"
#include "platform/text/number.h"

namespace game {
namespace {

using backend::Cell;
using backend::Reply;

// A board row's number, which the service writes as text.
std::int64_t NumberOf(const json::Value& cell) {
  // Text such as "37" becomes 37. Both callers run inside a try block, so an exception from a
  // malformed value ends in their log.
  if (cell.IsText()) return text::TryParseLong(cell.AsText()).value();
  return cell.AsLong();
}

}  // namespace

// Returns the name of the first board whose value is 1. It runs in the constructor's initialiser
// list, so settings without such a board stop the manager from being constructed.
std::string GuildRankingManager::FameBoard() {
  const json::Value rules = content::Settings("guild");
  for (const json::Member& board : rules["boards"].members())
    if (board.value.AsInt() == 1) return board.name;
  throw std::runtime_error("no board ranks the guilds' fame");
}

GuildRankingManager::GuildRankingManager()
    : rankingUUID(FameBoard()),
      popup(GuildManager::instance().pages, "ranking", "guild/GuildRanking.qml", ui::kHidden) {
  GuildManager::instance().AttachTab(GuildManager::kRankingTab, popup, [this] {
    // The page is reset first because GetGuildRanking takes its offset from it.
    PageInit();
    GetGuildRanking(false);
  });
}

GuildRankingManager::~GuildRankingManager() = default;

void GuildRankingManager::Open() { GuildManager::instance().OpenTab(GuildManager::kRankingTab); }

void GuildRankingManager::PageInit() { page = 0; }

// Every load or search calls this once at its start, so replies still on their way carry an older
// number. The infos and the reply count are reset together because OnGuildInfo compares them.
int GuildRankingManager::NewLoad() {
  guildInfos.clear();
  replies_ = 0;
  return ++load_;
}

void GuildRankingManager::RemoveRows() {
  guildRanking.Clear();
  found.Clear();
}

// ---- A page

void GuildRankingManager::GetGuildRanking(bool pageRefresh) {
  LoadingManager::instance().Loading_On();
  RemoveRows();
  const int load = NewLoad();
  // page counts from 0: at 2 the label gets 3 and the request starts at offset 20.
  t_Page.text = Localize("GuildMine_Page", page + 1);
  backend::Client::instance().Send(
      backend::GetGuildPage(rankingUUID, kPerPage, page * kPerPage), this,
      [this, load, pageRefresh](const Reply& reply) { OnPage(load, pageRefresh, reply); });
}

void GuildRankingManager::OnPage(int load, bool pageRefresh, const Reply& reply) {
  if (load != load_) return;
  if (!reply.IsSuccess()) return DataManager::instance().ErrorCodeCheck(reply);
  std::vector<std::string> ids;
  try {
    for (const json::Value& row : reply.body["rows"].items()) {
      GuildInfo info;
      info.rank = static_cast<std::int32_t>(NumberOf(row["rank"]));
      info.fame = NumberOf(row["score"]);
      info.guildName = row["guildName"].AsText();
      ids.push_back(row["guildInDate"].AsText());
      guildInfos.push_back(std::move(info));
    }
  } catch (const std::exception& error) {
    Debug::Log(error.what());
    // Rows read before the exception are kept. There must be one info per id, because one request
    // goes out per id and OnGuildInfo waits for guildInfos.size() replies.
    guildInfos.resize(ids.size());
  }
  LoadingManager::instance().Loading_Off();
  if (guildInfos.empty()) {
    if (!pageRefresh) return;
    // Only NextButton passes true, and it has already raised page, so this returns to the page the
    // player came from: index 3 found empty becomes 2 again. The reload passes false, so it cannot
    // step back a second time.
    --page;
    Toast("Guild_30");
    return GetGuildRanking(false);
  }
  for (const std::string& id : ids) {
    backend::Client::instance().Enqueue(backend::GetGuildInfoById(id), this,
                                        [this, load](const Reply& info) { OnGuildInfo(load, info); });
  }
}

void GuildRankingManager::OnGuildInfo(int load, const Reply& reply) {
  // A page left before all its guilds were read: what is left of it would count toward the next one.
  if (load != load_) return;
  if (reply.IsSuccess()) {
    try {
      const Cell guild = Cell::ReadRow(reply.body["guild"]);
      const std::string& name = guild["guildName"].AsText();
      for (GuildInfo& info : guildInfos) {
        // The infos have no id yet, so a reply finds its entry by guild name.
        if (info.guildName != name) continue;
        GuildListItem reader(popup, "reader");
        reader.Read(guild);
        info.indate = reader.indate;
        info.symbol = reader.symbol;
        info.guildMaster = reader.guildMaster;
        info.memberCount = reader.memberCount;
        info.introduce = reader.introduce;
        info.levelLimit = reader.levelLimit;
        info.combatPowerLimit = reader.combatPowerLimit;
        info.joinMethod = reader.joinMethod;
      }
    } catch (const std::exception& error) {
      Debug::Log(error.what());
    }
  } else {
    DataManager::instance().ErrorCodeCheck(reply);
  }
  // Failed and unreadable replies count too, or one of them would keep the whole page from
  // showing. Ten guilds need ten replies; one whose request failed still gets a row, with its
  // rank, fame and name from the board.
  if (++replies_ == static_cast<int>(guildInfos.size())) CompleteLoad();
}

void GuildRankingManager::CompleteLoad() {
  try {
    // The infos are in the order the board sent, so the rows keep it whatever order the replies
    // came in.
    for (const GuildInfo& info : guildInfos) {
      GuildListItem& row = guildRanking.Add();
      row.rank = info.rank;
      row.fame = info.fame;
      row.indate = info.indate;
      row.symbol = info.symbol;
      row.guildName = info.guildName;
      row.guildMaster = info.guildMaster;
      row.memberCount = info.memberCount;
      row.introduce = info.introduce;
      row.levelLimit = info.levelLimit;
      row.joinMethod = info.joinMethod;
      row.SetUI(true);
    }
  } catch (const std::exception& error) {
    Debug::Log(error.what());
  }
}

void GuildRankingManager::PrevButton() {
  if (--page < 0) {
    page = 0;
    return Toast("Guild_29");
  }
  GetGuildRanking(false);
}

void GuildRankingManager::NextButton() {
  // Index 24 is the last page: 25 is put back to 24 without a request.
  if (++page > kLastPage) {
    page = kLastPage;
    return Toast("Guild_30");
  }
  GetGuildRanking(true);
}

// ---- A search

void GuildRankingManager::GuildSearch() {
  LoadingManager::instance().Loading_On();
  // This voids a page still loading, but rows already shown stay until OnFound or a reload
  // replaces them.
  const int load = NewLoad();
  backend::Client::instance().Enqueue(
      backend::GetGuildIdByName(search_GuildName.text), this, [this, load](const Reply& reply) {
        if (load != load_) return;
        if (!reply.IsSuccess()) {
          if (reply.status == backend::status::kNotFound) {
            Toast("Guild_20");
            return GetGuildRanking(false);
          }
          return LoadingManager::instance().Loading_Off();
        }
        std::string id;
        try {
          id = reply.body["guildInDate"].IsText() ? reply.body["guildInDate"].AsText()
                                                  : Cell::Read(reply.body["guildInDate"]).AsText();
        } catch (const std::exception& error) {
          Debug::Log(error.what());
          return LoadingManager::instance().Loading_Off();
        }
        backend::Client::instance().Enqueue(backend::GetGuildInfoById(id), this,
                                            [this, load](const Reply& info) { OnFound(load, info); });
      });
}

void GuildRankingManager::OnFound(int load, const Reply& reply) {
  if (load != load_) return;
  if (!reply.IsSuccess()) return DataManager::instance().ErrorCodeCheck(reply);
  Cell guild;
  try {
    guild = Cell::ReadRow(reply.body["guild"]);
  } catch (const std::exception& error) {
    Debug::Log(error.what());
    return LoadingManager::instance().Loading_Off();
  }
  const std::string id = guild.Find("inDate") ? guild["inDate"].AsText() : std::string{};
  // The guild is captured by copy because its row is built when the place arrives, after this
  // function has returned.
  backend::Client::instance().Send(backend::GetGuildPlace(rankingUUID, id), this,
                                   [this, load, guild](const Reply& place) {
                                     if (load != load_) return;
                                     if (!place.IsSuccess()) {
                                       // The guild itself was read, so not found here means that
                                       // it has no place on this board.
                                       if (place.status == backend::status::kNotFound) {
                                         Toast("Guild_31");
                                         return GetGuildRanking(false);
                                       }
                                       return DataManager::instance().ErrorCodeCheck(place);
                                     }
                                     try {
                                       const std::vector<json::Value>& rows = place.body["rows"].items();
                                       RemoveRows();
                                       GuildListItem& row = found.Add();
                                       row.Hide();
                                       row.Read(guild);
                                       if (!rows.empty())
                                         row.rank = static_cast<int>(NumberOf(rows.back()["rank"]));
                                       row.GetFame(true);
                                     } catch (const std::exception& error) {
                                       Debug::Log(error.what());
                                     }
                                     LoadingManager::instance().Loading_Off();
                                   });
}

}  // namespace game
