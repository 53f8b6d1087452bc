#include <fmt/core.h>

#include "game/guild/donation/guild_donation_manager.h"
#include "game/guild/members/guild_member_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/shell/localization/localize.h"
#include "game/tables/progress/level_dbs.h"
#include "platform/backend/guild.h"
#include "support/guild_members_test.h"

// A master of a guild just short of its second level donates and attends: the fame, the level, the totals,
// the log and the guild's place move; a repeat is refused; at half past four the donations are closed, and
// the new day brings the counters and the attendance back.
namespace game {
namespace {

constexpr std::string_view kFameBoard = "guild-fame";

std::int64_t Attack() {
  const DataManager& data = DataManager::instance();
  return data.characters.at(data.currentSlotNumber).abilitys[Code(Item_Ability_Type::공격력)];
}

std::string Card(int kind, std::string_view widget) {
  return fmt::format("guildDonation/kinds/{}/{}", kind, widget);
}

class GuildDonationJourney : public support::GuildMembersTest {
 protected:
  // The guild's place on the fame board, as the service tells it.
  std::string Place(driver::Game& player) {
    const backend::Reply place =
        Ask(player, backend::GetGuildPlace(kFameBoard, MyGuildManager::instance().myGuildIndate));
    if (!place.IsSuccess()) return "none";
    const json::Value& rank = place.body["rows"].items().back()["rank"];
    return rank.IsText() ? rank.AsText() : std::to_string(rank.AsLong());
  }
};

TEST_F(GuildDonationJourney, DonateAndAttendThenHourFourAndTheNextDay) {
  // A rival guild with the fame of level 2, and the player's five short of it.
  const int second = GuildExpDB::instance().guildExpList.at(1);
  Found(jun, "은빛늑대");
  ASSERT_TRUE(Ask(jun, backend::UpdateGuildGoods(kFameBoard, 1, true, second)).IsSuccess());
  Found(game);
  ASSERT_TRUE(Ask(game, backend::UpdateGuildGoods(kFameBoard, 1, true, second - 5)).IsSuccess());
  Guild(game).guildBenefitAbilitys = {{}, {}, {.expValue = 0, .mainValue = 500}};
  Refresh(game);
  GoodsManager& wallet = GoodsManager::instance();
  wallet.Goods_Increase(Goods::GuildToken, 10, true);
  wallet.Goods_Increase(Goods::Gold, 10'000, true);
  const std::int64_t before = Attack();

  DataManager::instance().totalLevel = 20;
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/guild");
  game.WaitForReplies();
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/t_Level"), "Lv 1");
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/t_Rank"), Localize("Illusion_23", "2"));
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/myGuild/attend/alert"));

  // Ten guild tokens: the guild passes the rival and reaches level 2.
  game.Tap("guild/beGuild/pages/myGuild/donation");
  EXPECT_EQ(game.Text(Card(1, "t_Count")), "0/10");
  game.Slide(Card(1, "slider"), 10);
  EXPECT_EQ(game.Text(Card(1, "t_GuildOrders")), "1");
  game.Tap(Card(1, "donate"));
  game.WaitForReplies();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("guildDonation"));
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/t_Fame"), std::to_string(second + 5));
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/t_Level"), "Lv 2");
  EXPECT_GT(Attack(), before) << "the second level's benefit";
  const std::string line = Localize("Guild_56", DataManager::instance().familyName, "10");
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/t_GuildLog"), line);
  EXPECT_EQ(Place(game), "1");
  Refresh(game);
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/t_Rank"), Localize("Illusion_23", "1"));
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/t_GuildLog"), line) << "as the guild keeps it";
  EXPECT_EQ(wallet.GetGoods(Goods::GuildToken), 0);
  EXPECT_EQ(wallet.GetGoods(Goods::GuildOrders), 1);

  // The member list counts the tokens in the fame that the player has given.
  game.Tap("guild/beGuild/tap/members");
  game.WaitForReplies();
  GuildMemberManager& members = GuildMemberManager::instance();
  const GuildMemberItem* own = members.RowOf(AccountOf(game));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(game.Text(fmt::format("guild/beGuild/pages/members/members/{}/t_Contribution",
                                  members.guildMemberContent.IndexOf(*own))),
            std::to_string(second + 5));
  game.Tap("guild/beGuild/tap/myGuild");
  game.Wait(0.5);

  // The day's tokens are given.
  game.Tap("guild/beGuild/pages/myGuild/donation");
  EXPECT_EQ(game.Text(Card(1, "t_Count")), "10/10");
  game.Tap(Card(1, "donate"));
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_53"));
  game.Tap("guildDonation/close");
  game.Wait(0.5);

  // Attendance, once.
  const std::int64_t points = wallet.GetGoods(Goods::GuildPoint);
  game.Tap("guild/beGuild/pages/myGuild/attend");
  game.Tap("guildAttend/attend");
  game.Wait(0.5);
  EXPECT_EQ(wallet.GetGoods(Goods::GuildPoint), points + 10);
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/myGuild/attend/alert"));
  game.Tap("guild/beGuild/pages/myGuild/attend");
  EXPECT_FALSE(game.Visible("guildAttend/attend"));
  game.Tap("guildAttend/attendLock");
  EXPECT_EQ(LastToast(), Localize("Guild_60"));
  EXPECT_EQ(wallet.GetGoods(Goods::GuildPoint), points + 10);
  game.Tap("guildAttend/close");
  game.Wait(0.5);

  // Half past four the next morning: a new day's counters, but the donations are closed.
  constexpr std::int64_t kDay = 86'400'000, kKorea = 9 * 3'600'000;
  const std::int64_t midnight = (game.utcMilliseconds() + kKorea) / kDay * kDay - kKorea + kDay;
  game.SkipClock(static_cast<double>(midnight + 270 * 60'000 - game.utcMilliseconds()) / 1000);
  game.Tap("guild/beGuild/pages/myGuild/donation");
  EXPECT_EQ(game.Text(Card(1, "t_Count")), "0/10");
  game.Tap(Card(0, "donate"));
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Guild_52"));
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/t_Fame"), std::to_string(second + 5));
  EXPECT_TRUE(game.Visible("guildDonation"));

  // At five they open again, and so has the attendance since midnight.
  game.SkipClock(30 * 60);
  const std::int64_t gold = wallet.GetGoods(Goods::Gold);
  game.Tap(Card(0, "donate"));
  game.WaitForReplies();
  game.Wait(0.5);
  EXPECT_EQ(LastToast(), Localize("Guild_54"));
  EXPECT_EQ(game.Text("guild/beGuild/pages/myGuild/t_Fame"), std::to_string(second + 6));
  EXPECT_EQ(wallet.GetGoods(Goods::Gold), gold - 2'500);
  game.Tap("guild/beGuild/pages/myGuild/attend");
  game.Tap("guildAttend/attend");
  EXPECT_EQ(wallet.GetGoods(Goods::GuildPoint), points + 10 + 1 + 10);
}

}  // namespace
}  // namespace game
