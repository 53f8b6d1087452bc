#include <filesystem>
#include <fstream>

#include "game/scenes/scenes.h"
#include "game/shell/localization/localize.h"
#include "platform/backend/asset_catalog.h"
#include "platform/content/content.h"
#include "server/local/local_service.h"
#include "support/settings_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using AssetDownload = support::SettingsTest;

TEST_F(AssetDownload, SheetsPublishedDuringPlayAreLoadedAndLeadBackToCharacterSelect) {
  Open("account");
  TapOnPage("account/updates");
  game.WaitForReplies();
  EXPECT_FALSE(game.Visible("download"));

  const support::TempFolder sheets;
  std::filesystem::copy(content::PathOf("sheets"), sheets.path());
  std::ofstream(sheets.path() + "/Text_DB.csv", std::ios::app) << "Fresh,새 소식,新消息\n";
  game.server().Operate().PublishAssets(backend::AssetCatalog::SheetLabel(), sheets.path());
  TapOnPage("account/updates");
  game.Tap("download/downloadCheck/cancel");
  EXPECT_FALSE(game.app().quitRequested());

  // What was put off is offered again, although the catalog has not changed since.
  TapOnPage("account/updates");
  game.Tap("download/downloadCheck/ok");
  game.WaitForScene(kCharacterSelectScene);
  EXPECT_EQ(Localize("Fresh"), "새 소식");
}

}  // namespace
}  // namespace game
