#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/guild/members/guild_member_manager.h"
#include "game/guild/members/guild_request_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/social/chat/chat_script.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/content/content.h"

// The parts of the player's own guild that belong to membership: the applicants and leaving.
namespace game {
namespace {

constexpr int kFame = 1, kLeaguePoints = 3;

// The guild board that ranks by that goods.
std::string BoardOf(int goods) {
  const json::Value settings = content::Settings("guild");
  for (const auto& [board, ranked] : settings["boards"].members()) {
    if (ranked.AsInt() == goods) return board;
  }
  throw std::out_of_range("no guild board ranks goods " + std::to_string(goods));
}

// What a leaving master has taken off the guild's goods, so that it can be given back.
struct Spent {
  int goods = 0;
  std::int64_t amount = 0;
};

// Blocks until the service has answered every part; the first failure ends it. The amount goes in parts of
// what one update can carry.
backend::Reply UpdateGoods(int goods, bool give, std::int64_t amount, std::int64_t* done) {
  constexpr std::int64_t kMostAtOnce = std::numeric_limits<std::int32_t>::max();
  const std::string board = BoardOf(goods);
  backend::Reply reply;
  while (*done < amount) {
    const auto part = static_cast<std::int32_t>(std::min(amount - *done, kMostAtOnce));
    reply = backend::Client::instance().Call(backend::UpdateGuildGoods(board, goods, give, part));
    if (!reply.IsSuccess()) return reply;
    *done += part;
  }
  return reply;
}

// A master's leaving that fails after its spends gives them back, so that no fame or league points are lost.
void GiveBack(const std::vector<Spent>& spent) {
  for (const Spent& taken : spent) {
    std::int64_t given = 0;
    const backend::Reply reply = UpdateGoods(taken.goods, true, taken.amount, &given);
    if (reply.IsSuccess()) continue;
    LogManager::InsertLog(
        "Exception", {{"에러 내용 : ", "guild goods " + std::to_string(taken.goods) +
                                           " not given back: " + std::to_string(taken.amount - given) + ", " +
                                           reply.StatusCode()}});
  }
}

LoadingManager& Overlay() { return LoadingManager::instance(); }

}  // namespace

void MyGuildManager::GetGuildRequest() { GuildRequestManager::instance().Load(); }

void MyGuildManager::GuildQuitButton() {
  const bool master = mystatus == static_cast<int>(GuildStatus::master);
  Confirm(Localize(master ? "Guild_41" : "Guild_42"), Localize(master ? "Guild_43" : "Guild_44"),
          [this] { GuildQuit(); });
}

void MyGuildManager::GuildQuit() {
  const bool master = mystatus == static_cast<int>(GuildStatus::master);
  // The master empties the guild's boards first.
  std::vector<Spent> spent;
  if (master) {
    for (const Spent& goods : {Spent{kFame, guild_Goods}, Spent{kLeaguePoints, guild_Goods3}}) {
      if (goods.amount <= 0) continue;
      std::int64_t done = 0;
      const backend::Reply reply = UpdateGoods(goods.goods, false, goods.amount, &done);
      if (done > 0) spent.push_back({goods.goods, done});
      if (!reply.IsSuccess()) {
        GiveBack(spent);
        return Toast(reply.status == 428 ? "Guild_45" : "Guild_46");
      }
    }
  }

  Overlay().Loading_On();
  backend::Client::instance().Enqueue(backend::WithdrawGuild(), this,
                                      [this, master, spent](const backend::Reply& reply) {
                                        if (!reply.IsSuccess()) {
                                          Overlay().Loading_Off();
                                          GiveBack(spent);
                                          if (reply.status == 400) return Toast("Guild_49");
                                          if (reply.status == 412) return Toast("Guild_50");
                                          return DataManager::instance().ErrorCodeCheck(reply);
                                        }
                                        // Cleared first, so that the refresh's "no guild" does not read as an
                                        // expulsion.
                                        myGuildName.clear();
                                        Toast(master ? "Guild_47" : "Guild_48");
                                        Overlay().Loading_Off();
                                        GetMyGuild(true);
                                        ChatScript::Instance().LeaveGuildChannel();
                                      });
}

}  // namespace game
