#include "support/guild_members_test.h"

#include "game/guild/members/guild_member_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_scroll.h"
#include "game/social/profile/other_player_manager.h"
#include "platform/backend/notifications.h"

// Two players: one founds a guild that asks for approval, the other applies; the master approves, makes the
// member a vice master, takes the role back and expels; the expelled player is told, and loses the guild's
// benefits and its chat.
namespace game {
namespace {

using GuildMembersJourney = support::GuildMembersTest;

void OpenMyGuild(driver::Game& player) {
  player.app();
  DataManager::instance().totalLevel = 20;
  player.Tap("hud/top/menu/open");
  player.Tap("mainMenu/entries/guild");
  player.WaitForReplies();
}

// The row of that account in the member window.
std::string MemberRow(const std::string& account) {
  GuildMemberManager& members = GuildMemberManager::instance();
  GuildMemberItem* row = members.RowOf(account);
  if (row == nullptr) throw std::runtime_error("no member row of " + account);
  return "guild/beGuild/pages/members/members/" + std::to_string(members.guildMemberContent.IndexOf(*row));
}

void Appoint(driver::Game& master, const std::string& arrow) {
  master.Tap("profile/appoint");
  master.Tap("guildAppoint/" + arrow);
  master.Tap("guildAppoint/appoint");
  master.Tap("confirm/ok");
  master.WaitForReplies();
}

std::int64_t Attack() {
  const DataManager& data = DataManager::instance();
  return data.characters.at(data.currentSlotNumber).abilitys[Code(Item_Ability_Type::공격력)];
}

std::int64_t Diamonds() { return GoodsManager::instance().GetGoods(Goods::Diamond); }

TEST_F(GuildMembersJourney, FoundApproveAppointDemoteExpel) {
  // A first level that shows in the totals.
  Guild(jun).guildBenefitAbilitys = {{}, {.expValue = 0, .mainValue = 500}};
  const std::int64_t alone = Attack();
  const std::string junId = AccountOf(jun), junName = NicknameOf(jun);

  // The founder pays 500 diamonds in the directory's creation window.
  game.app();
  GoodsManager::instance().Goods_Increase(Goods::Diamond, 800, false);
  const std::int64_t diamonds = Diamonds();
  OpenMyGuild(game);
  ASSERT_TRUE(game.Visible("guild/notGuild/create"));
  game.Tap("guild/notGuild/create");
  game.Wait(0.3);
  game.Type("guildCreate/name", "화롯불");
  game.Tap("guildCreate/ok");
  game.WaitForReplies();
  ASSERT_TRUE(Guild(game).userGuildExist) << LastToast();
  EXPECT_EQ(Diamonds(), diamonds - 500);
  game.Back();
  game.Wait(0.5);

  // Applications now wait for approval.
  OpenMyGuild(game);
  game.Tap("guild/beGuild/pages/myGuild/settings");
  game.Wait(0.3);
  game.Tap("guildSetting/joinMethodRight");
  game.Tap("guildSetting/apply");
  game.WaitForReplies();
  EXPECT_EQ(Guild(game).joinMethod, 1);
  game.Wait(0.5);
  game.Back();
  game.Wait(0.5);

  // The other player applies from the directory.
  OpenMyGuild(jun);
  jun.Type("guild/notGuild/search", "화롯불");
  jun.Tap("guild/notGuild/searchButton");
  jun.WaitForReplies();
  jun.Tap("guild/notGuild/guilds/0/requestButton");
  jun.WaitForReplies();
  Settle();
  EXPECT_FALSE(Guild(jun).userGuildExist) << "the guild asks for approval";
  jun.Back();
  jun.Wait(0.5);

  // The master approves from the applicant window.
  OpenMyGuild(game);
  game.Tap("guild/beGuild/tap/applicants");
  game.WaitForReplies();
  EXPECT_TRUE(Guild(game).requsetAlert.active());
  game.Tap("guild/beGuild/pages/applicants/applicants/0/accept");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), junName + Localize("Guild_32"));

  // The approval's notice makes the other game read its guild and join the guild's chat. The notice passes
  // through the notification client's own thread, which is waited for before the frames that take it in.
  Settle(1);
  jun.app();
  backend::NotificationClient::instance().Drain();
  jun.Wait(0.1);
  jun.WaitForReplies();
  ASSERT_TRUE(Guild(jun).userGuildExist);
  EXPECT_EQ(Guild(jun).mystatus, static_cast<int>(GuildStatus::member));
  Settle(1);
  jun.app();
  EXPECT_TRUE(ChatManager::instance().curGuildChannel.has_value());
  EXPECT_GT(Attack(), alone);
  // A line in the guild's chat reaches the master.
  jun.Tap("hud/chatBar/open");
  jun.Wait(0.3);
  jun.Tap("chat/popup/tabs/guild");
  jun.Type("chat/popup/guild/beGuild/message", "반가워요");
  jun.Tap("chat/popup/guild/beGuild/send");
  Settle(1);
  jun.Tap("chat/popup/close");
  jun.Wait(0.3);
  game.app();
  const ui::List<Chat>& guildLines = ChatScroll::Instance().window().guildList;
  EXPECT_EQ(guildLines[guildLines.size() - 1].t_Chat.text, junName + " : 반가워요");

  // Vice master, and back to member, from the member's profile: the window's member tab.
  game.app();
  game.Tap("guild/beGuild/tap/members");
  game.WaitForReplies();
  game.Tap(MemberRow(junId));
  game.Wait(0.3);
  ASSERT_TRUE(OtherPlayerManager::instance().on);
  Appoint(game, "right");
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_14", junName));
  Refresh(jun);
  EXPECT_EQ(Guild(jun).mystatus, static_cast<int>(GuildStatus::viceMaster));
  game.app();
  Appoint(game, "left");
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_12", junName));
  Refresh(jun);
  EXPECT_EQ(Guild(jun).mystatus, static_cast<int>(GuildStatus::member));

  // The expulsion, and the whisper that makes the other game read its guild again.
  game.app();
  game.Tap("profile/expel");
  game.Tap("confirm/ok");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("GuildAppoint_19", junName));
  EXPECT_EQ(GuildMemberManager::instance().RowOf(junId), nullptr);
  Settle(2);
  jun.app();
  EXPECT_EQ(jun.Text("toast/t_Content"), Localize("Chat_10", Guild(game).myGuildName));
  EXPECT_FALSE(Guild(jun).userGuildExist);
  EXPECT_EQ(Guild(jun).myGuildLevel, 0);
  jun.app();
  EXPECT_EQ(Attack(), alone);
  // The guild's chat refuses a line.
  jun.Tap("hud/chatBar/open");
  jun.Wait(0.3);
  jun.Tap("chat/popup/tabs/guild");
  jun.Type("chat/popup/guild/beGuild/message", "안녕하세요");
  jun.Tap("chat/popup/guild/beGuild/send");
  EXPECT_EQ(jun.Text("toast/t_Content"), Localize("Chat_21"));
}

}  // namespace
}  // namespace game
