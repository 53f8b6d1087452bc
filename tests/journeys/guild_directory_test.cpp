/*
 * Drives two games against one server and follows a guild from its founding to the first member's
 * view of it. The managers are reached through instance(), which answers for the game that was
 * driven last, so app() or a driver call on the right player has to come before each look at them.
 * Each step relies on the one before: the approval setting must be applied before the other player
 * searches, and the application sent before the applicants are opened.
 */
#include "game/guild/directory/guild_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "platform/backend/guild.h"
#include "support/guild_members_test.h"

// Two players through the guild windows only: one founds a guild from the directory for 500 diamonds, asks
// for approval in its settings and writes its notice; the other finds it by name and applies; once approved,
// the member reads the notice in the guild's own window.
namespace game {
namespace {

using GuildDirectoryJourney = support::GuildMembersTest;

// Reads the purse of whichever game is current.
std::int64_t Diamonds() { return GoodsManager::instance().GetGoods(Goods::Diamond); }

void OpenGuildWindow(driver::Game& player) {
  // Makes this player's game the current one; otherwise the level below would be set in the other
  // player's data.
  player.app();
  DataManager::instance().totalLevel = 20;
  player.Tap("hud/top/menu/open");
  player.Tap("mainMenu/entries/guild");
  player.WaitForReplies();
  player.Wait(0.3);
}

TEST_F(GuildDirectoryJourney, FoundAskForApprovalWriteTheNoticeThenFindApplyAndRead) {
  game.app();
  GoodsManager::instance().Goods_Increase(Goods::Diamond, 800, false);
  // Taken after the gift of 800, so the difference checked later is the founding price alone.
  const std::int64_t before = Diamonds();
  OpenGuildWindow(game);
  ASSERT_TRUE(GuildManager::instance().on);
  game.Tap("guild/notGuild/create");
  game.Wait(0.3);
  game.Type("guildCreate/name", "화롯불");
  game.Tap("guildCreate/symbolNext");
  game.Tap("guildCreate/ok");
  game.WaitForReplies();
  game.Wait(0.5);
  EXPECT_EQ(Diamonds(), before - GuildManager::kCreatePrice);
  ASSERT_TRUE(MyGuildManager::instance().IsOpen()) << "the new guild's own window";
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/t_GuildName"), "화롯불");

  game.Tap("guild/beGuild/pages/myGuild/settings");
  game.Wait(0.3);
  EXPECT_EQ(game.Text("guildSetting/t_joinMethod"), Localize("Guild_36"));
  // One step to the right from the method a new guild starts with is the one that asks for
  // approval.
  game.Tap("guildSetting/joinMethodRight");
  game.Tap("guildSetting/apply");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_39"));
  game.Wait(0.5);

  game.Tap("guild/beGuild/pages/myGuild/notice");
  game.Wait(0.3);
  game.Type("guildNotice/input", "토요일 밤 9시 길드전");
  game.Tap("guildNotice/write");
  game.WaitForReplies();
  game.Wait(0.5);
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/t_Notice"), "토요일 밤 9시 길드전");

  // The other player finds it by name, and sees that it asks for approval.
  OpenGuildWindow(jun);
  ASSERT_TRUE(GuildManager::instance().on);
  jun.Type("guild/notGuild/search", "화롯불");
  jun.Tap("guild/notGuild/searchButton");
  jun.WaitForReplies();
  // Exactly one hit makes row 0 below certain to be the new guild.
  ASSERT_EQ(GuildManager::instance().guildListContent.size(), 1);
  EXPECT_EQ(jun.Text("guild/notGuild/guilds/0/t_MemberCount"), "1/5");
  // The missing direct button shows that the setting applied in the first game has reached the
  // second through the server.
  EXPECT_FALSE(jun.Visible("guild/notGuild/guilds/0/directButton"));
  jun.Tap("guild/notGuild/guilds/0/requestButton");
  jun.WaitForReplies();
  EXPECT_EQ(jun.Text("toast/t_Content"), Localize("Guild_1", "화롯불"));
  // Applying must not make the player a member yet; that takes the acceptance below.
  EXPECT_FALSE(MyGuildManager::instance().userGuildExist);

  game.Tap("guild/beGuild/tap/applicants");
  game.WaitForReplies();
  game.Tap("guild/beGuild/pages/applicants/applicants/0/accept");
  game.WaitForReplies();
  Settle(1);

  jun.app();
  // The applicant's game is told to read its guild again, since the acceptance happened in the
  // other game.
  MyGuildManager::instance().GetMyGuild(false);
  jun.WaitForReplies();
  jun.Wait(0.5);
  ASSERT_TRUE(MyGuildManager::instance().userGuildExist);
  EXPECT_TRUE(MyGuildManager::instance().IsOpen()) << "the directory gave way to the guild";
  EXPECT_FALSE(jun.Visible("guild/notGuild"));
  EXPECT_EQ(jun.Text("guild/beGuild/pages/myGuild/t_Notice"), "토요일 밤 9시 길드전");
  EXPECT_FALSE(jun.Visible("guild/beGuild/pages/myGuild/notice")) << "a member writes no notice";
}

}  // namespace
}  // namespace game
