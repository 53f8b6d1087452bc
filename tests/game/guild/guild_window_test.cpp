/*
 * Moves through the guild window as a player does and checks which panel, tab and popup are
 * visible, along with how many entries the back stack holds. Changes of rank and membership are
 * written straight into the service's database, behind the client's back. The window follows them
 * once `Refresh` has read the guild again, so a test changes the row first, refreshes, and then
 * looks.
 */
#include "game/guild/directory/guild_manager.h"
#include "game/guild/members/guild_request_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "platform/backend/client.h"
#include "support/guild_test.h"

// The guild window as a player moves through it: which panel and tab the entry opens, who sees the
// applicants' tab, what the back key closes, and what losing the guild takes away.
namespace game {
namespace {

class GuildWindow : public support::GuildTest {
 protected:
  void OpenFromMenu() {
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/guild");
    game.WaitForReplies();
    game.Wait(0.3);
  }
  // Reads the guild anew and waits for the reply; this is how the client learns of what the
  // database helpers below have changed.
  void Refresh() {
    myGuild().GetMyGuild(false);
    game.WaitForReplies();
    game.Wait(0.3);
  }
  void SetOwnPosition(const std::string& position) {
    database().Execute(
        "UPDATE guild_members SET position = ? WHERE account_id = (SELECT id FROM accounts WHERE nickname = "
        "?)",
        {position, backend::Client::instance().nickname()});
  }
  // Removes the membership row without telling the client, which goes on showing the guild until
  // the next `Refresh`.
  void LeaveInTheService() {
    database().Execute(
        "DELETE FROM guild_members WHERE account_id = (SELECT id FROM accounts WHERE nickname = ?)",
        {backend::Client::instance().nickname()});
  }
};

TEST_F(GuildWindow, TheEntryOpensTheDirectoryWithoutAGuildAndTheFirstTabWithOne) {
  OpenFromMenu();
  EXPECT_TRUE(game.Visible("guild/notGuild/guilds"));
  EXPECT_FALSE(game.Visible("guild/beGuild"));

  Found("첫장");
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/myGuild")) << "founding turns the window to its first tab";
  EXPECT_FALSE(game.Visible("guild/notGuild"));

  game.Tap("guild/beGuild/tap/members");
  game.WaitForReplies();
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/members"));
  game.Back();
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("guild"));
  OpenFromMenu();
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/myGuild")) << "every opening begins on the first tab";
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/members"));
}

TEST_F(GuildWindow, TheBackKeyClosesThePopupsFirstThenTheWindow) {
  OpenFromMenu();
  Found("뒤로가기");
  // The one entry is the window itself. A popup must close before it, so two back presses are
  // needed below to bring the count to 0.
  ASSERT_EQ(BackStack::Count(), 1);
  game.Tap("guild/beGuild/pages/myGuild/benefits");
  game.Wait(0.3);
  ASSERT_TRUE(game.Visible("guildBenefits"));
  EXPECT_FALSE(game.Visible("guildDonation"));
  game.Back();
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("guildBenefits"));
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/myGuild"));
  game.Back();
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("guild"));
  EXPECT_EQ(BackStack::Count(), 0);
  EXPECT_TRUE(game.Reachable("hud/top/menu/open"));
}

TEST_F(GuildWindow, OnlyTheMasterAndViceMastersHaveTheApplicantsTabAndADemotedPlayerLeavesIt) {
  OpenFromMenu();
  Found("지원서");
  ASSERT_TRUE(game.Visible("guild/beGuild/tap/applicants"));
  game.Tap("guild/beGuild/tap/applicants");
  game.WaitForReplies();
  ASSERT_TRUE(game.Visible("guild/beGuild/pages/applicants"));

  // Vice master: the tab stays.
  SetOwnPosition("viceMaster");
  // The neighbouring guild is added for its account 이웃_0, which then becomes master of 지원서. With
  // somebody else as master, the player's rank of vice master is what has to keep the tab.
  AddGuild({.name = "이웃"});
  database().Execute(
      "UPDATE guilds SET master_id = (SELECT id FROM accounts WHERE nickname = '이웃_0') "
      "WHERE name = '지원서'");
  Refresh();
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/applicants"));

  // A plain member: neither the tab nor its dot, and the window is back on its first page.
  myGuild().requsetAlert.Show();
  // The dot was lit by hand just before, so finding it dark after the refresh proves that the
  // refresh put it out.
  SetOwnPosition("member");
  Refresh();
  EXPECT_FALSE(game.Visible("guild/beGuild/tap/applicants"));
  EXPECT_FALSE(myGuild().requsetAlert.active());
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/applicants"));
  EXPECT_TRUE(game.Visible("guild/beGuild/pages/myGuild"));
  // Calls the page directly, past the hidden tab, to show that the page checks the rank itself.
  GuildRequestManager::instance().Open();
  EXPECT_FALSE(game.Visible("guild/beGuild/pages/applicants")) << "nor by another way than the tab";
}

TEST_F(GuildWindow, LosingTheGuildShowsTheDirectoryAndClosesTheGuildsPopups) {
  OpenFromMenu();
  struct Case {
    // The tab to stand on, the button pressed there and the popup it opens. A null button and
    // popup mean that the guild is lost while the tab alone is open.
    const char* tab;
    const char* button;
    const char* popup;
  };
  int founded = 0;
  for (const Case& step :
       {Case{"myGuild", "settings", "guildSetting"}, Case{"myGuild", "notice", "guildNotice"},
        Case{"myGuild", "introduce", "guildIntroduce"}, Case{"myGuild", "donation", "guildDonation"},
        Case{"myGuild", "attend", "guildAttend"}, Case{"myGuild", "benefits", "guildBenefits"},
        Case{"members", nullptr, nullptr}, Case{"applicants", nullptr, nullptr}}) {
    SetDiamonds(1000);
    // The running number gives each round a guild name of its own. The window stays open between
    // rounds, and founding turns it from the directory back to the first tab.
    Found("잃는길드" + std::to_string(++founded));
    ASSERT_TRUE(game.Visible("guild/beGuild/pages/myGuild")) << step.tab;
    const std::string tab = step.tab;
    if (tab != "myGuild") {
      game.Tap("guild/beGuild/tap/" + tab);
      game.WaitForReplies();
    }
    if (step.button != nullptr) {
      game.Tap("guild/beGuild/pages/" + tab + "/" + step.button);
      game.WaitForReplies();
      game.Wait(0.3);
      ASSERT_TRUE(game.Visible(step.popup)) << step.button;
    }
    LeaveInTheService();
    Refresh();
    const std::string what = step.button ? step.button : step.tab;
    EXPECT_TRUE(game.Visible("guild/notGuild/guilds")) << what;
    EXPECT_FALSE(game.Visible("guild/beGuild")) << what;
    if (step.popup != nullptr) EXPECT_FALSE(game.Visible(step.popup)) << what;
    // An entry left behind by a closed popup would make the count 2, and the player's next back
    // press would go to something no longer on screen.
    EXPECT_EQ(BackStack::Count(), 1) << what << ": only the window itself is left to close";
    EXPECT_TRUE(game.Reachable("guild/notGuild/create")) << what;
  }
}

}  // namespace
}  // namespace game
