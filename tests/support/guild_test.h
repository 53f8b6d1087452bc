/*
 * Sets up a player who may use the guild directory and fills the service's database with guilds of
 * other accounts. AddGuild writes its rows by SQL, past the game's own calls, so the client sees
 * such a guild only once it asks the service for it, as OpenDirectory does. Found takes the other
 * way and creates a guild through the window. Columns and CountOf read the database directly, to
 * check what was really stored.
 */
#pragma once

#include <cctype>
#include <string>

#include "game/guild/directory/guild_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/localization/localize.h"
#include "platform/backend/iso_time.h"
#include "platform/backend/wire.h"
#include "platform/json/value.h"
#include "server/database/database.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/game_test.h"

namespace support {

// A player in the main scene beside guilds written straight into the service.
class GuildTest : public MainSceneTest {
 protected:
  // A guild to be written by AddGuild. It needs at least one member, since the first becomes the
  // master; symbol must be digits, as it is stored as a number.
  struct Rival {
    std::string name;
    int members = 1;
    std::int64_t fame = 0;
    int joinMethod = 0;
    int levelLimit = 0;
    std::string symbol = "1";
  };

  void SetUp() override {
    MainSceneTest::SetUp();
    // Past the directory's gate.
    game::DataManager& data = game::DataManager::instance();
    data.totalLevel = 40;
    data.characters.at(0).level = 40;
    SetDiamonds(1000);
    // The first look at the player's own guild, which finds none and lists the guilds.
    game.Wait(1);
    game.WaitForReplies();
  }

  server::Database& database() { return game.server().service().database(); }
  static game::GuildManager& directory() { return game::GuildManager::instance(); }
  static game::MyGuildManager& myGuild() { return game::MyGuildManager::instance(); }
  static bool Busy() { return game::LoadingManager::instance().on; }
  static std::int64_t Diamonds() { return game::GoodsManager::instance().GetGoods(game::Goods::Diamond); }
  static void SetDiamonds(std::int64_t amount) {
    game::GoodsManager& goods = game::GoodsManager::instance();
    // The wallet is emptied first, so the result is exactly `amount` whatever the character held
    // before.
    goods.Goods_Decrease(game::Goods::Diamond, goods.GetGoods(game::Goods::Diamond), false);
    goods.Goods_Increase(game::Goods::Diamond, amount, false);
  }
  int Sent(std::string_view call) { return game.network().Count(call); }

  // A guild of other accounts, its master first. Returns its id. Open guilds take members in at once.
  std::string AddGuild(const Rival& rival) {
    // One counter numbers both guilds and accounts, so no two share an id. For a first guild of
    // two members, the guild takes 1700000000000 and the accounts the next two numbers; the next
    // guild gets 1700000000003.
    const backend::UnixMillis guild = nextId_++;
    std::vector<backend::UnixMillis> members;
    for (int i = 0; i < rival.members; ++i) {
      members.push_back(nextId_++);
      database().Execute("INSERT INTO accounts (id, memo, nickname) VALUES (?, 'test', ?)",
                         {members.back(), rival.name + "_" + std::to_string(i)});
    }
    const json::Value columns = json::Object({{"symbol", json::Value(std::stoll(rival.symbol))},
                                              {"notice", "N"},
                                              {"introduce", "About " + rival.name},
                                              {"guildLog", ""},
                                              {"rewardBreakdown", ""},
                                              {"levelLimt", rival.levelLimit},
                                              {"combatPowerLimit", 0},
                                              {"joinMethod", rival.joinMethod}});
    // The key is the name in lower case, so "Ember" is stored with "ember". The cast to unsigned
    // char matters for names beyond ASCII, whose bytes may be negative as char, which tolower does
    // not accept.
    std::string key = rival.name;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The guild's id also serves as its creation time in milliseconds, so guilds added later count
    // as younger. Only joinMethod 0 sets `immediate` to 1.
    database().Execute(
        "INSERT INTO guilds (id, name, name_key, master_id, columns, immediate, country, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, 'KR', ?)",
        {guild, rival.name, key, members.front(), columns.Dump(), rival.joinMethod == 0 ? 1 : 0, guild});
    for (int i = 0; i < rival.members; ++i) {
      database().Execute(
          "INSERT INTO guild_members (account_id, guild_id, position, joined_at) VALUES (?, ?, ?, ?)",
          {members[i], guild, i == 0 ? "master" : "member", guild});
    }
    // Each of the three goods gets its row, even at zero. Fame is goods 1: a rival with fame 500
    // has totals of 500, 0 and 0.
    for (int goods = 1; goods <= 3; ++goods) {
      database().Execute("INSERT INTO guild_goods (guild_id, goods, total, reached_at) VALUES (?, ?, ?, ?)",
                         {guild, goods, goods == 1 ? rival.fame : 0, guild});
    }
    // The id is handed out as the ISO form of the number, while the tables keep the number itself.
    return backend::ToIsoTime(guild);
  }
  // The stored game columns of a guild, by its name.
  json::Value Columns(const std::string& name) {
    return json::Parse(database().QueryValue("SELECT columns FROM guilds WHERE name = ?", {name}).AsText());
  }
  std::int64_t CountOf(const char* sql, server::Database::Parameters parameters = {}) {
    return database().QueryValue(sql, parameters).AsLong();
  }

  // The directory with the service's list in it.
  void OpenDirectory() {
    directory().Open();
    game.Tap("guild/notGuild/refresh");
    game.WaitForReplies();
  }
  // Founds a guild through the creation window.
  void Found(const std::string& name) {
    // The window may still be open from an earlier attempt, and then only the name is typed anew.
    if (!directory().createPopup.on) {
      game.Tap("guild/notGuild/create");
      game.Wait(0.3);
    }
    game.Type("guildCreate/name", name);
    game.Tap("guildCreate/ok");
    game.WaitForReplies();
    game.Wait(0.5);
  }

 private:
  // Starts again at this value for each test, as the framework builds a new fixture object every
  // time.
  backend::UnixMillis nextId_ = 1700000000000;
};

}  // namespace support
