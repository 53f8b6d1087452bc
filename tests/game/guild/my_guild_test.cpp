/*
 * Drives the guild manager against the local server and checks what a refresh leaves in its
 * fields, on the guild page and in the character's totals. The tests change the guild on the
 * server, through backend calls or plain SQL, and the manager learns of it when a refresh asks
 * again. So the usual order is to found a guild, refresh, change something behind the client's
 * back, refresh once more and compare. The level table is tested apart from that, as a plain
 * function.
 */
#include "game/characters/totals/ability_manager.h"
#include "game/guild/directory/guild_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/progress/level_dbs.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/wire.h"
#include "server/database/database.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/game_test.h"

// The player's own guild as the guild service tells it: standing, role, level from fame, and losing it.
namespace game {
namespace {

using backend::Params;

// The level is the number of table entries that the fame has reached, and the fill is the share of
// the way to the next entry. Fame 1499 has passed 0, 300 and 800, so it is level 3 with (1499 -
// 800) / (1500 - 800) = 699/700. At the last entry there is no next one to divide by, so the fill
// is 1. The last case does not fit in 32 bits, so fame must stay 64-bit all the way through.
TEST(GuildLevel, FollowsTheFameTableAndStaysFullPastItsEnd) {
  const std::vector<int> table{0, 300, 800, 1500};
  struct Case {
    std::int64_t fame;
    int level;
    double fill;
  };
  for (const Case& step :
       {Case{0, 1, 0}, Case{150, 1, 0.5}, Case{299, 1, 299.0 / 300}, Case{300, 2, 0}, Case{800, 3, 0},
        Case{1499, 3, 699.0 / 700}, Case{1500, 4, 1}, Case{4'000'000'000, 4, 1}}) {
    const MyGuildManager::LevelOfFame reached = MyGuildManager::LevelFromFame(table, step.fame);
    EXPECT_EQ(reached.level, step.level) << step.fame;
    EXPECT_DOUBLE_EQ(reached.fill, step.fill) << step.fame;
  }
}

class MyGuild : public support::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    game.Wait(1);  // the first refresh, which finds no guild
    // The guild entry opens from level 20 on, so tests that tap through the menu need this. It
    // comes after the scene is loaded, and the test of the gate lowers it to 19 again.
    DataManager::instance().totalLevel = 20;
  }
  MyGuildManager& guild() { return MyGuildManager::instance(); }
  backend::Reply Ask(backend::Request request) {
    return backend::Client::instance().Call(std::move(request));
  }
  // Creates the guild by a direct backend call, so the manager still holds its old state until
  // Refresh runs. The player who calls becomes the master.
  void Found(std::string_view name, std::int64_t combatPowerLimit = 0) {
    const Params columns{{"symbol", 1},
                         {"notice", "모두 환영"},
                         {"introduce", "소개"},
                         {"guildLog", ""},
                         {"rewardBreakdown", ""},
                         {"levelLimt", 40},
                         {"combatPowerLimit", combatPowerLimit},
                         {"joinMethod", 1}};
    ASSERT_TRUE(Ask(backend::CreateGuild(name, 3, columns, "KR")).IsSuccess());
  }
  // The answers arrive later than the call, so the replies are awaited first and a moment of game
  // time is then given before anything is compared.
  void Refresh() {
    guild().GetMyGuild(false);
    game.WaitForReplies();
    game.Wait(0.1);
  }
  // Changes the server's tables without telling the client. The nickname is bound to the
  // statement's placeholder, so the SQL must hold exactly one question mark.
  void Execute(const std::string& sql, const std::string& nickname) {
    game.server().service().database().Execute(sql.c_str(), {nickname});
  }
  std::string nickname() { return backend::Client::instance().nickname(); }
};

TEST_F(MyGuild, AFoundedGuildIsReadWithItsMasterAndItsSettings) {
  EXPECT_FALSE(guild().userGuildExist);
  EXPECT_EQ(guild().mystatus, static_cast<int>(GuildStatus::none));
  // Larger than 32 bits: the whole refresh used to stop at it, before the role was set.
  Found("달빛기사", 5'000'000'000);
  Refresh();

  EXPECT_TRUE(guild().userGuildExist);
  EXPECT_EQ(guild().myGuildName, "달빛기사");
  EXPECT_FALSE(guild().myGuildIndate.empty());
  EXPECT_EQ(guild().combaPowerLimit, 5'000'000'000);
  EXPECT_EQ(guild().levelLimit, 40);
  EXPECT_EQ(guild().joinMethod, 1);
  EXPECT_EQ(guild().mystatus, static_cast<int>(GuildStatus::master));
  EXPECT_EQ(guild().guildMasterIndate, backend::Client::instance().accountId());
  EXPECT_EQ(guild().myGuildLevel, 1);
  EXPECT_EQ(guild().t_MemberCount.text, "1/5");
  EXPECT_EQ(guild().t_Level.text, "Lv 1");
  EXPECT_EQ(guild().t_Exp.text, "0.00%");
  EXPECT_EQ(guild().t_Notice.text, "모두 환영");
  EXPECT_EQ(guild().t_Quit.text, Localize("Guild_41"));
  // The other branch, a place on the board once there is fame, is checked in the test that raises
  // the fame.
  EXPECT_EQ(guild().t_Rank.text, Localize("Guild_40")) << "no fame, no place on the board";

  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/guild");
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/myGuild"));
  EXPECT_TRUE(GuildManager::instance().tap[GuildManager::kMyGuildTab].on) << "the first tab is chosen";
  EXPECT_FALSE(game.Visible("guild/notGuild"));
  for (const char* button :
       {"settings", "notice", "introduce", "donation", "attend", "reward", "quit", "benefits"})
    EXPECT_TRUE(game.Visible(std::string("guild/beGuild/pages/myGuild/") + button)) << button;
  for (const char* tab : {"myGuild", "members", "applicants", "ranking", "war", "league"})
    EXPECT_TRUE(game.Visible(std::string("guild/beGuild/tap/") + tab)) << tab;
  game.Back();
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/myGuild"));
  EXPECT_FALSE(GuildManager::instance().IsOpen());
}

TEST_F(MyGuild, TheRoleDecidesWhichButtonsShow) {
  Found("은빛서약");
  struct Case {
    const char* position;
    GuildStatus role;
    bool settings, editors;
    const char* quit;
  };
  // The backend client is the one of the game that is current. The player's own name must
  // therefore be read before the rival enters, the rival's name while the rival is current, and
  // MakeCurrent must run before the loop talks to the first game again.
  const std::string own = nickname();
  driver::Game rival({.sameServerAs = &game});
  rival.EnterMainScene(2);
  const std::string other = backend::Client::instance().nickname();
  game.app().MakeCurrent();
  // A vice master keeps the notice, the introduction and the applicants' tab but loses the
  // settings, and a member loses them all. Both see the same quit label, which differs from the
  // master's.
  for (const Case& step : {Case{"viceMaster", GuildStatus::viceMaster, false, true, "Guild_42"},
                           Case{"member", GuildStatus::member, false, false, "Guild_42"}}) {
    // Another account leads the guild now, and the player holds this position.
    Execute("UPDATE guild_members SET position = '" + std::string(step.position) +
                "' WHERE account_id = (SELECT id FROM accounts WHERE nickname = ?)",
            own);
    Execute("UPDATE guilds SET master_id = (SELECT id FROM accounts WHERE nickname = ?)", other);
    // Shown by hand before each refresh. Otherwise the member's case would pass merely because the
    // alert had never been on.
    guild().requsetAlert.Show();  // applicants were waiting
    Refresh();
    EXPECT_EQ(guild().mystatus, static_cast<int>(step.role)) << step.position;
    EXPECT_EQ(guild().settingButton.active(), step.settings) << step.position;
    EXPECT_EQ(guild().noticeButton.active(), step.editors) << step.position;
    EXPECT_EQ(guild().introduceButton.active(), step.editors) << step.position;
    EXPECT_EQ(GuildManager::instance().applicantsTab.active(), step.editors) << step.position;
    EXPECT_FALSE(guild().rewardButton.active()) << step.position;
    EXPECT_EQ(guild().t_Quit.text, Localize(step.quit)) << step.position;
    if (step.role == GuildStatus::member)
      EXPECT_FALSE(guild().requsetAlert.active()) << "not a member's to answer";
  }
}

// A master's refresh shows the reward button, as the first half confirms. Once the lock has taken
// its place, the same refresh must leave the pair alone.
TEST_F(MyGuild, ALockedRewardKeepsItsLockThroughARefresh) {
  Found("잠긴포상");
  Refresh();
  ASSERT_TRUE(guild().rewardButton.active());
  guild().rewardButton.Hide();
  guild().rewardLockButton.Show();
  Refresh();
  EXPECT_TRUE(guild().rewardLockButton.active());
  EXPECT_FALSE(guild().rewardButton.active()) << "the button and its lock side by side";
}

TEST_F(MyGuild, FameSetsTheLevelTheCapacityAndTheBenefits) {
  Found("별의노래");
  const std::vector<int>& table = GuildExpDB::instance().guildExpList;
  // The test reads entry 3 below, so a shorter table has to stop it here.
  ASSERT_GE(table.size(), 4u);
  // Fame equal to an entry begins the next level.
  ASSERT_TRUE(Ask(backend::UpdateGuildGoods("guild-fame", 1, true, table[3])).IsSuccess());
  Refresh();
  EXPECT_EQ(guild().guild_Goods, table[3]);
  EXPECT_EQ(guild().myGuildLevel, 4);
  EXPECT_EQ(guild().t_MemberCount.text, "1/20");
  EXPECT_EQ(guild().t_Rank.text, Localize("Illusion_23", "1"));
  // One benefit row is lit for each level reached: at level 4 rows 0 to 3 have full tint and the
  // later ones half.
  for (int row = 0; row < guild().guildBenefits.size(); ++row) {
    EXPECT_EQ(guild().guildBenefits[row].t_Level.tint.r, row < 4 ? 1.0f : 0.5f) << row;
  }

  // Past the table's end the guild stays at its top level, with the bar full.
  ASSERT_TRUE(Ask(backend::UpdateGuildGoods("guild-fame", 1, true, table.back())).IsSuccess());
  Refresh();
  EXPECT_EQ(guild().myGuildLevel, static_cast<int>(table.size()));
  EXPECT_EQ(guild().expBar.fill, 1.0f);
  EXPECT_EQ(guild().t_Exp.text, "100.00%");
}

TEST_F(MyGuild, LosingTheGuildDropsItsBenefitsAndTellsTheChatOnce) {
  // The level picks the row. Row 0 is left empty for a player without a guild and row 1 gives 500
  // at level 1, so joining must raise the attack and leaving must bring back the exact earlier
  // value.
  guild().guildBenefitAbilitys = {{}, {.expValue = 0, .mainValue = 500}};
  // The rows were replaced directly, so the totals are summed again before the baseline is read.
  // Otherwise it could still contain the former rows.
  AbilityManager::instance().SetAll();
  const auto attack = [] {
    const DataManager& data = DataManager::instance();
    return data.characters.at(data.currentSlotNumber).abilitys[Code(Item_Ability_Type::공격력)];
  };
  const std::int64_t alone = attack();
  Found("잃은깃발");
  Refresh();
  EXPECT_GT(attack(), alone);
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/guild");
  ASSERT_TRUE(game.Visible("guild/beGuild/pages/myGuild"));

  // The player is removed on the server while the guild page is open, so the refresh has to clear
  // the fields, take the benefit off the totals and change the open page as well.
  Execute("DELETE FROM guild_members WHERE account_id = (SELECT id FROM accounts WHERE nickname = ?)",
          nickname());
  Refresh();
  EXPECT_FALSE(guild().userGuildExist);
  EXPECT_EQ(guild().myGuildLevel, 0);
  EXPECT_TRUE(guild().myGuildName.empty());
  EXPECT_EQ(guild().mystatus, static_cast<int>(GuildStatus::none));
  EXPECT_EQ(attack(), alone);
  EXPECT_EQ(LastToast(), Localize("Chat_10", "잃은깃발"));
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/myGuild")) << "the guild's tabs give way to the directory";
  EXPECT_TRUE(game.Visible("guild/notGuild/guilds"));

  // A guildless player's refresh tells nothing.
  game.Wait(5);
  ASSERT_FALSE(game.Visible("toast"));
  Refresh();
  EXPECT_FALSE(game.Visible("toast"));
}

// An error is not the same answer as having no guild. Only userGuildExist falls, while the name,
// level and role stay, so a passing server failure does not look like a loss.
TEST_F(MyGuild, AnotherFailureKeepsWhatTheLastAnswerSaid) {
  Found("흐린하늘");
  Refresh();
  game.network().On(backend::call::kOwnGuild).Fail(500);
  Refresh();
  EXPECT_FALSE(guild().userGuildExist);
  EXPECT_EQ(guild().myGuildName, "흐린하늘");
  EXPECT_EQ(guild().myGuildLevel, 1);
  EXPECT_EQ(guild().mystatus, static_cast<int>(GuildStatus::master));
}

// Founding made the player the guild's master, and only the member row is changed here, so both
// roles apply at once. The master's must win.
TEST_F(MyGuild, AMasterAlsoListedAsViceMasterIsTheMaster) {
  Found("겹친자리");
  Execute(
      "UPDATE guild_members SET position = 'viceMaster' WHERE account_id = (SELECT id FROM accounts WHERE "
      "nickname = ?)",
      nickname());
  Refresh();
  // Makes sure the player really is in the vice masters' list. Without that the checks below would
  // hold without any conflict.
  ASSERT_EQ(guild().viceMaster_indates, std::vector{backend::Client::instance().accountId()});
  EXPECT_EQ(guild().mystatus, static_cast<int>(GuildStatus::master));
  EXPECT_TRUE(guild().settingButton.active());
  EXPECT_EQ(guild().t_Quit.text, Localize("Guild_41"));
}

// The totals are summed again on every goods refresh; a player already without a guild who is told so again
// keeps the totals as they are. A change of the benefit rows that nothing announced shows which happened.
TEST_F(MyGuild, EveryGoodsRefreshSumsTheTotalsAndASecondLossDoesNot) {
  const auto attack = [] {
    const DataManager& data = DataManager::instance();
    return data.characters.at(data.currentSlotNumber).abilitys[Code(Item_Ability_Type::공격력)];
  };
  Found("다시센다");
  Refresh();
  ASSERT_EQ(guild().myGuildLevel, 1);
  const std::int64_t before = attack();
  guild().guildBenefitAbilitys.at(1).mainValue += 500;
  // Asks for the goods alone, not for the whole guild, so a rise in attack can come only from this
  // path.
  guild().GetMyGuildGoods();
  game.WaitForReplies();
  EXPECT_GT(attack(), before);

  Execute("DELETE FROM guild_members WHERE account_id = (SELECT id FROM accounts WHERE nickname = ?)",
          nickname());
  Refresh();
  ASSERT_EQ(guild().myGuildLevel, 0);
  const std::int64_t alone = attack();
  // Row 0 is the one that counts at level 0, so summing the totals again would show up as a higher
  // attack.
  guild().guildBenefitAbilitys.at(0).mainValue += 500;
  Refresh();
  EXPECT_EQ(attack(), alone);
}

TEST_F(MyGuild, ThePagesButtonsOpenTheirWindows) {
  Found("길잡이");
  Refresh();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/guild");
  game.WaitForReplies();
  struct Case {
    const char* button;
    const char* window;
    // Its own way out, beside the back key.
    const char* close;
  };
  for (const Case& step : {Case{"settings", "guildSetting", "close"}, Case{"notice", "guildNotice", "close"},
                           Case{"introduce", "guildIntroduce", "close"},
                           Case{"donation", "guildDonation", "close"}, Case{"attend", "guildAttend", "close"},
                           Case{"benefits", "guildBenefits", "close"}, Case{"quit", "confirm", "cancel"}}) {
    const std::string button = std::string("guild/beGuild/pages/myGuild/") + step.button;
    // Each window is opened twice, closed first by the back key and then by its own button. Both
    // ways must take exactly one entry off the back stack: a leftover entry would make a later
    // press of the key do nothing visible, and one too many would close the guild window.
    for (const bool backKey : {true, false}) {
      game.Tap(button);
      game.WaitForReplies();
      game.Wait(0.3);
      EXPECT_TRUE(game.Visible(step.window)) << step.button;
      if (backKey) {
        game.Back();
      } else {
        game.Tap(std::string(step.window) + "/" + step.close);
      }
      game.Wait(0.3);
      EXPECT_FALSE(game.Visible(step.window)) << step.button << (backKey ? " by the back key" : "");
      EXPECT_EQ(BackStack::Count(), 1) << step.button << ": only the guild window is left to close";
      ASSERT_TRUE(game.Visible("guild/beGuild/pages/myGuild")) << step.button;
    }
  }
  EXPECT_EQ(guild().mystatus, static_cast<int>(GuildStatus::master)) << "the question was not answered";

  // The window's own way back gives the field its screens again.
  game.Tap("guild/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("guild"));
  EXPECT_EQ(BackStack::Count(), 0);
  EXPECT_TRUE(game.Reachable("hud/top/menu/open"));
}

TEST_F(MyGuild, TheEntryIsGatedByTheFamilyLevel) {
  // One below the required 20. The guild exists and has been read, so the level alone is what
  // keeps the page shut.
  DataManager::instance().totalLevel = 19;
  Found("닫힌문");
  Refresh();
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/guild");
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/myGuild"));
  EXPECT_EQ(LastToast(), Localize("Guild_10", 20));
}

}  // namespace
}  // namespace game
