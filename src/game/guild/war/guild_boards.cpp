/*
 * Turns replies about guild boards and guild goods into plain entries, and entries into list rows.
 * Each load function raises the busy overlay, sends its request and hands the reply to a show
 * function, which parses it completely before touching the list. Parsing errors travel as
 * exceptions up to the reply handler, which catches them so that the overlay still comes down.
 */
#include "game/guild/war/guild_boards.h"

#include "game/guild/war/guild_war_rows.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/korea_time.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "platform/text/date_time.h"
#include "platform/text/number.h"

namespace game {

std::vector<GuildBoardEntry> GuildBoardEntries(const backend::Reply& reply) {
  std::vector<GuildBoardEntry> entries;
  for (const json::Value& row : reply.body["rows"].items()) {
    // The rank is read as text and parsed, while the score is read as a number.
    const std::string& rank = row["rank"].AsText();
    entries.push_back({.guildId = row["guildInDate"].AsText(),
                       .guildName = row["guildName"].AsText(),
                       .rank = text::ParseInt(rank),
                       .score = row["score"].AsLong()});
  }
  return entries;
}

std::vector<GuildContribution> GuildContributions(const backend::Reply& reply, int goods) {
  std::vector<GuildContribution> members;
  // The list's key is built from the number: goods 2 reads "goods2UserList" inside "goods".
  const json::Value& list = reply.body["goods"]["goods" + std::to_string(goods) + "UserList"];
  for (const json::Value& member : list.items()) {
    // Converted before formatting, so the day can differ from the one in the reply: 20:00 UTC is
    // 05:00 of the next day in Korea.
    const text::DateTime updated = InKorea(text::DateTime::Parse(member["updatedAt"].AsText()));
    members.push_back({.nickname = member["nickname"].AsText(),
                       .time = updated.Format("yyyy-MM-dd HH:mm:ss"),
                       .amount = member["totalAmount"].AsLong()});
  }
  return members;
}

void ShowTopList(ui::List<GuildWarRanking>& list, const backend::Reply& reply) {
  // Everything is read before the list is cleared; reading row by row would leave a half-filled
  // list when a later row throws.
  const std::vector<GuildBoardEntry> entries = GuildBoardEntries(reply);
  if (entries.empty()) return;
  list.Clear();
  for (const GuildBoardEntry& entry : entries) {
    GuildWarRanking& row = list.Add();
    row.indate = entry.guildId;
    row.rank = entry.rank;
    row.guildName = entry.guildName;
    row.score = entry.score;
    // Hidden before Set, which starts the row's request for its guild. In the other order, a row
    // that had already shown itself would be hidden again.
    row.Hide();
    row.Set();
  }
}

void ShowContributions(ui::List<GuildWarListBase>& list, const backend::Reply& reply, int goods) {
  const std::vector<GuildContribution> members = GuildContributions(reply, goods);
  // Unlike the top list, an empty reply clears the rows here, since no members is a valid answer.
  // The parsing above has already succeeded, so a reply that throws leaves the old rows.
  list.Clear();
  for (const GuildContribution& member : members) {
    GuildWarListBase& row = list.Add();
    row.nickname = member.nickname;
    row.time = member.time;
    row.score = member.amount;
    row.Set();
  }
}

// The handler keeps a reference to the list, not a copy, so the list must live as long as the
// owner that the request is tied to.
void LoadTopList(backend::CallbackOwner owner, ui::List<GuildWarRanking>& list, const std::string& board) {
  constexpr int kTopGuilds = 10;
  LoadingManager::instance().Loading_On();
  backend::Client::instance().Send(backend::GetGuildPage(board, kTopGuilds, 0), owner,
                                   [&list](const backend::Reply& reply) {
                                     if (reply.IsSuccess()) {
                                       // The exception must end here: past this handler it would
                                       // skip the Loading_Off below and leave the overlay up.
                                       try {
                                         ShowTopList(list, reply);
                                       } catch (const std::exception& error) {
                                         Debug::Log(error.what());
                                         Toast("GuildWar_4");
                                       }
                                     } else {
                                       DataManager::instance().ErrorCodeCheck(reply);
                                     }
                                     LoadingManager::instance().Loading_Off();
                                   });
}

// The list is held by reference as in LoadTopList, and goods is copied for the reply.
void LoadContributions(backend::CallbackOwner owner, ui::List<GuildWarListBase>& list, int goods) {
  LoadingManager::instance().Loading_On();
  backend::Client::instance().Enqueue(backend::GetMyGuildGoods(), owner,
                                      [&list, goods](const backend::Reply& reply) {
                                        if (reply.IsSuccess()) {
                                          // An unreadable reply is only logged, without a toast,
                                          // and the rows stay as they were.
                                          try {
                                            ShowContributions(list, reply, goods);
                                          } catch (const std::exception& error) {
                                            Debug::Log(error.what());
                                          }
                                        } else {
                                          DataManager::instance().ErrorCodeCheck(reply);
                                        }
                                        LoadingManager::instance().Loading_Off();
                                      });
}

}  // namespace game
