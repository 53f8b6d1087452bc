#pragma once

#include <chrono>

#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/localization/localize.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "support/game_test.h"

namespace support {

// Two players of one service in the main scene: the test's `game`, who founds a guild, and `jun`. Each call
// on a game makes its App the current one.
class GuildMembersTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    jun.EnterMainScene(1);
    // Both may open the guild window, which their family level gates.
    for (driver::Game* player : {&game, &jun}) {
      player->app();
      game::DataManager::instance().totalLevel = 20;
    }
    Settle();
    Save(game);
    Save(jun);
  }

  // Writes the player's rows to the service, which gives the account its public character rows.
  static void Save(driver::Game& player) {
    player.app();
    game::DataManager::instance().ServerDataSave();
    player.WaitForReplies();
  }

  void Settle(double seconds = 0.5) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
      jun.Wait(0.1);
      game.Wait(0.1);
    }
  }

  static backend::Reply Ask(driver::Game& player, backend::Request request) {
    player.app();
    return backend::Client::instance().Call(std::move(request));
  }
  static std::string AccountOf(driver::Game& player) {
    player.app();
    return backend::Client::instance().accountId();
  }
  static std::string NicknameOf(driver::Game& player) {
    player.app();
    return backend::Client::instance().nickname();
  }
  static game::MyGuildManager& Guild(driver::Game& player) {
    player.app();
    return game::MyGuildManager::instance();
  }
  static bool Busy() { return game::LoadingManager::instance().on; }

  // Reads the player's guild again, as the game does after every change.
  static void Refresh(driver::Game& player) {
    Guild(player).GetMyGuild(false);
    player.WaitForReplies();
  }

  // Founded through the service, with approval needed to join (joinMethod 1).
  void Found(driver::Game& founder, const std::string& name = "화롯불") {
    const backend::Params columns{{"symbol", 0},           {"notice", ""},          {"introduce", ""},
                                  {"guildLog", ""},        {"rewardBreakdown", ""}, {"levelLimt", 0},
                                  {"combatPowerLimit", 0}, {"joinMethod", 1}};
    ASSERT_TRUE(Ask(founder, backend::CreateGuild(name, 3, columns, "KR")).IsSuccess());
    Refresh(founder);
    ASSERT_TRUE(Guild(founder).userGuildExist);
  }
  // The player applies to the founder's guild.
  void Apply(driver::Game& player, driver::Game& founder) {
    const std::string guild = Guild(founder).myGuildIndate;
    ASSERT_EQ(Ask(player, backend::ApplyToGuild(guild)).status, 200);
  }
  // The player joins: applies and is approved through the service.
  void Join(driver::Game& player, driver::Game& founder) {
    Apply(player, founder);
    ASSERT_TRUE(Ask(founder, backend::ApproveApplicant(AccountOf(player))).IsSuccess());
    // The approval also reaches the player as a notification, which refreshes the guild and tells of it. It
    // comes on its own connection, in real time, so it is awaited here: arriving later, it would land in
    // the next step of the test.
    const std::string told = game::Localize("GuildMine_Approved", Guild(founder).myGuildName);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (player.Text("toast/t_Content") != told) {
      ASSERT_LT(std::chrono::steady_clock::now(), until) << "the approval's notice never came";
      player.Wait(0.05);
    }
    Refresh(player);
    Refresh(founder);
  }
  // Adds to one of the guild's goods, as a donation or a league fight would.
  static void Give(driver::Game& player, int goods, int amount) {
    const std::string board = goods == 1 ? "guild-fame" : goods == 2 ? "guild-war" : "guild-league";
    ASSERT_TRUE(Ask(player, backend::UpdateGuildGoods(board, goods, true, amount)).IsSuccess());
  }
  // The guild's goods as the service holds them.
  static std::int64_t Goods(driver::Game& player, int goods) {
    const backend::Reply reply = Ask(player, backend::GetMyGuildGoods());
    EXPECT_TRUE(reply.IsSuccess()) << reply.ToString();
    if (!reply.IsSuccess()) return -1;
    return reply.body["goods"]["totalGoods" + std::to_string(goods) + "Amount"].AsLong();
  }

  driver::Game jun{{.sameServerAs = &game}};
};

}  // namespace support
