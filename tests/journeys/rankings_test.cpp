/*
 * Runs two games against one local server, to check what a save sends to the ranking boards and
 * what the ranking and profile screens make of it. Both games live in one process and instance()
 * answers for the current one, so MakeCurrent must come before anything is read for a player. Save
 * and Dress switch by themselves and leave their player current. Each player dresses before
 * saving, since the boards are filled from the save. The last part moves the server's clock and
 * saves once more.
 */
#include "driver/pieces.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/shell/server/server_time_manager.h"
#include "game/social/profile/other_player_manager.h"
#include "game/social/ranking/ranking_manager.h"
#include "platform/backend/boards.h"
#include "platform/backend/calls.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/content/content.h"
#include "server/database/database.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/settings_test.h"

// Two players save, find each other on the account boards and look at each other's characters.
namespace game {
namespace {

class RankingsSlow : public support::MainSceneTest {
 protected:
  void Save(driver::Game& player) {
    player.app().MakeCurrent();
    player.Wait(1);
    support::OpenSettings(player, "account");
    player.Tap("settings/pages/account/save");
    player.Tap("confirm/ok");
    player.WaitForReplies();
    player.Wait(0.3);
    EXPECT_EQ(player.Text("toast/t_Content"), Localize("Data_8"));
    player.Tap("settings/close");
    player.Wait(0.3);
  }
  // A top to wear, so that the defence board has something to rank.
  static void Dress(driver::Game& player) {
    player.app().MakeCurrent();
    InventoryManager::instance().Equip(driver::GivePiece(Detail_Type::상의, ItemGrade::C), true, true);
  }
  // Asks the server directly as the current player, past the ranking screen. The limit of ten
  // leaves room for a surplus row to show up.
  static std::vector<backend::BoardEntry> Page(const std::string& board) {
    return backend::BoardEntries(backend::Client::instance().Call(backend::GetBoardPage(board, 10)));
  }
  static int Uploads(driver::Game& player) {
    return static_cast<int>(player.network().Sent(backend::call::kUpdateBoard).size());
  }
  // The row of the page that names that family.
  std::string RowOf(const std::string& family) {
    // Looks through the rows now loaded for the current game, so the page's replies must have
    // arrived. A missing name is recorded as a failure without stopping the test, and the empty
    // path then leads to no row.
    const ui::List<RankingItem>& rows = RankingManager::instance().rankingList;
    for (int row = 0; row < rows.size(); ++row) {
      if (rows[row].familyname == family) return "ranking/rows/" + std::to_string(row);
    }
    ADD_FAILURE() << family << " is not on the page";
    return "";
  }
};

TEST_F(RankingsSlow, TwoSavesFillTheBoardsAndARowOpensTheOtherProfile) {
  driver::Game rival({.sameServerAs = &game});
  rival.EnterMainScene(2);
  // Read while the rival is still current. After the switch below the same call gives the other
  // player's name.
  const std::string rivalFamily = backend::Client::instance().nickname();
  // The rival's guild, which the boards show beside its name.
  ASSERT_TRUE(backend::Client::instance()
                  .Call(backend::CreateGuild("붉은달", 3, {{"symbol", 0}, {"joinMethod", 0}}, "KR"))
                  .IsSuccess());
  Dress(rival);
  Save(rival);
  // Saved twice on purpose: a second save must replace the rival's row, or the boards below would
  // hold three rows instead of two.
  Save(rival);
  game.app().MakeCurrent();
  const std::string ownFamily = backend::Client::instance().nickname();
  Dress(game);
  Save(game);

  // One row an account, however often it saves, and both on all seven boards.
  EXPECT_EQ(backend::Client::instance().Call(backend::GetOwnRows("Ranking", 10)).Rows().size(), 1u);
  for (const std::string& board : content::Settings("ranking")["accountBoards"].AsTexts())
    EXPECT_EQ(Page(board).size(), 2u) << board;

  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/ranking");
  game.WaitForReplies();
  game.Tap("ranking/tabs/familyPower");
  game.WaitForReplies();
  // The world chat's rank.
  EXPECT_EQ(Localize("Illusion_23", RankingManager::instance().myRank), game.Text("ranking/own/t_Rank"));
  // Keeps the comparison above from passing on a rank of zero, which would mean that the player is
  // not ranked.
  EXPECT_GT(RankingManager::instance().myRank, 0);
  game.Tap("ranking/tabs/characterLevel");
  game.WaitForReplies();
  EXPECT_EQ(game.Text(RowOf(rivalFamily) + "/t_GuildName"), "붉은달");
  // The player has no guild, so the row shows the placeholder text where the rival's shows a name.
  EXPECT_EQ(game.Text(RowOf(ownFamily) + "/t_GuildName"), Localize("Ranking_10"));
  EXPECT_EQ(game.Text(RowOf(rivalFamily) + "/t_scoreTitle"), Localize("Ranking_6"));
  EXPECT_EQ(game.Text("ranking/own/t_Nickname"), ownFamily + " " + DataManager::instance().nickname);

  // A player's own row answers with a toast and opens no profile.
  game.Tap(RowOf(ownFamily));
  EXPECT_EQ(game.Text("toast/t_Content"), Localize("Ranking_0"));
  EXPECT_FALSE(OtherPlayerManager::instance().on);

  game.Tap(RowOf(rivalFamily));
  game.WaitForReplies();
  ASSERT_TRUE(game.Visible("profile/slots/0/information"));
  EXPECT_EQ(game.Text("profile/t_Title"), Localize("Guild_27", rivalFamily));
  EXPECT_EQ(game.Text("profile/slots/0/information/t_Class"), Localize("마법사"));
  // The rival has one character, so the second slot shows the plus in place of information.
  EXPECT_TRUE(game.Visible("profile/slots/1/plus"));
  EXPECT_TRUE(game.Visible("profile/shown/view"));
  // Each step back closes one layer: first the profile, with the rows still there behind it, then
  // the ranking itself.
  game.Back();
  EXPECT_FALSE(OtherPlayerManager::instance().on);
  EXPECT_TRUE(game.Visible("ranking/rows/0"));
  game.Back();
  game.Wait(0.5);
  EXPECT_TRUE(game.Visible("hud/top/menu/open"));

  // While the boards are counted, a save sends them nothing.
  const int hour = ServerTimeManager::instance().GetServerTimeNow().Hour();
  // Goes forward to the next time the server's hour is 4, and ten minutes more. The added 24 keeps
  // the remainder from being negative: at 15:20, 4 - 15 + 24 gives 13 hours, which lands on 04:30.
  game.SkipClock(((4 - hour + 24) % 24) * 3600.0 + 600);
  // Counted afresh, as the earlier save has already sent uploads of its own.
  const int before = Uploads(game);
  Save(game);
  EXPECT_EQ(Uploads(game), before);
}

}  // namespace
}  // namespace game
