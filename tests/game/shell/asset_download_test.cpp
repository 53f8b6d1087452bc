/*
 * Publishes changed sheets on the local service and follows the download dialog from the question
 * through the progress to the scene after it. The tests differ in where the question comes up: in
 * the settings during play it can be put off, while at the title the same button quits. Chunk
 * replies are delayed to hold a download open long enough to look at it or press the back key.
 */
#include <filesystem>
#include <fstream>

#include "game/scenes/scenes.h"
#include "game/shell/localization/localize.h"
#include "platform/backend/asset_catalog.h"
#include "platform/content/content.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/road_test.h"
#include "support/settings_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using AssetDownload = support::SettingsTest;

// Publishes the sheets again with one more text.
void PublishAFreshText(driver::Game& game) {
  // Works on a temporary copy of the sheets, so the content that other tests read stays as it is.
  // The added line makes the catalog differ by a single text.
  const support::TempFolder sheets;
  std::filesystem::copy(content::PathOf("sheets"), sheets.path());
  std::ofstream(sheets.path() + "/Text_DB.csv", std::ios::app) << "Fresh,새 소식,新消息\n";
  game.server().Operate().PublishAssets(backend::AssetCatalog::SheetLabel(), sheets.path());
}

TEST_F(AssetDownload, SheetsPublishedDuringPlayAreLoadedAndLeadBackToCharacterSelect) {
  Open("account");
  TapOnPage("account/updates");
  game.WaitForReplies();
  // Nothing new has been published yet, so the check must not open the dialog.
  EXPECT_FALSE(game.Visible("download"));

  PublishAFreshText(game);
  TapOnPage("account/updates");
  game.Tap("download/downloadCheck/cancel");
  EXPECT_FALSE(game.app().quitRequested());

  // What was put off is offered again, although the catalog has not changed since.
  TapOnPage("account/updates");
  // Counted just before the download is accepted, so the comparison at the end shows exactly one
  // save on the way back to character select.
  const int saves = game.network().Count(backend::call::kTransaction);
  game.Tap("download/downloadCheck/ok");
  game.WaitUntil([this] { return LastToast() == Localize("Login_54"); }, 10, "the toast");
  game.WaitForScene(kCharacterSelectScene);
  EXPECT_EQ(Localize("Fresh"), "새 소식");
  EXPECT_EQ(game.network().Count(backend::call::kTransaction), saves + 1);
}

TEST_F(AssetDownload, TheBackKeyPutsTheQuestionOffButNotTheDownload) {
  Open("account");
  PublishAFreshText(game);
  TapOnPage("account/updates");
  game.WaitForReplies();
  ASSERT_TRUE(game.Visible("download"));
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("download"));
  EXPECT_TRUE(game.Visible("settings"));

  TapOnPage("account/updates");
  // Slows the download, so that the back key falls in the middle of it. The progress must then
  // stay open, where the question before it was closed.
  game.network().On(backend::call::kAssetChunk).Delay(2);
  game.Tap("download/downloadCheck/ok");
  game.Back();
  game.Wait(0.5);
  EXPECT_TRUE(game.Visible("download/progressPopup"));
  EXPECT_TRUE(game.Visible("settings"));
  game.WaitForScene(kCharacterSelectScene);
}

using DownloadAtTheTitle = support::RoadTest;

TEST_F(DownloadAtTheTitle, SizesAreMegabytesWithTwoDecimalsAndNothingShowsBeforeTheFirstBytes) {
  game.LoadCharts();
  const support::TempFolder sheets;
  std::filesystem::copy(content::PathOf("sheets"), sheets.path());
  // Only this is missing on the device: 3 MB, sent in 16 pieces.
  std::ofstream(sheets.path() + "/Padding.csv") << std::string(3 << 20, 'x');
  // Of the published sheets, the device lacks only the padding: 3 << 20 is 3,145,728 bytes, shown
  // as 3.00 MB.
  game.server().Operate().PublishAssets(backend::AssetCatalog::SheetLabel(), sheets.path());
  RestartAtTitle();
  EXPECT_EQ(game.Text("download/downloadCheck/t_UpdateSize"), Localize("Login_51", "3.00"));

  // Eight of the 16 pieces pass and the ninth is held for 3 seconds. At 1.5 seconds the popup
  // therefore stands at half: 1.50 MB, 50.00% and a fill of 0.5.
  game.network().On(backend::call::kAssetChunk).After(8).Delay(3);
  game.Tap("download/downloadCheck/ok");
  // Read before any piece has arrived, when the popup must be blank and not show a zero.
  EXPECT_EQ(game.Text("download/progressPopup/t_Progress"), "");
  game.Wait(1.5);
  EXPECT_EQ(game.Text("download/progressPopup/t_Size"), "1.50 MB / 3.00 MB");
  EXPECT_EQ(game.Text("download/progressPopup/t_Progress"), "50.00%");
  EXPECT_EQ(game.Get<ui::Image>("download/progressPopup/progressBar").fill, 0.5f);
  Settle();
  EXPECT_TRUE(game.Visible("signIn"));
}

TEST_F(DownloadAtTheTitle, ThereIsNoPlayingWithoutTheData) {
  game.OpenTitle();
  Settle();
  // The cancel button carries the quit label here, and pressing it ends the game, while during
  // play it only closes the question.
  EXPECT_EQ(game.Text("download/downloadCheck/cancel/label"), Localize("Save_Quit"));
  game.Tap("download/downloadCheck/cancel");
  EXPECT_TRUE(game.app().quitRequested());
}

}  // namespace
}  // namespace game
