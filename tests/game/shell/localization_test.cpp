/*
 * Tests how text sheets are downloaded and how words are then looked up, formatted and chosen by
 * language. The fixture publishes a one-sheet asset set on the local service and starts the load,
 * so a test can look at the state either during the download or after the replies are in. Load
 * failures must reach the play log and end the app. The later tests cover placeholders, labels
 * that follow the language, the language setting and the country found from an address.
 */
#include <fstream>

#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/shell/localization/localizing_text.h"
#include "game/tables/chart_store.h"
#include "game/tables/csv_reader.h"
#include "platform/device/device.h"
#include "platform/engine/scenes.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testing::HasSubstr;

class Charts : public support::GameTest {
 protected:
  // Makes the service publish only a text sheet with these rows, and starts loading it.
  void StartLoading(const std::string& textRows) {
    // The folder is local to this method, so publishing has to be done before it returns.
    const support::TempFolder folder;
    // The stream is a temporary that closes at the end of the statement, so the sheet is fully
    // written before it is published.
    std::ofstream(folder.path() + "/Text_DB.csv") << "slug,kr,zh\n" << textRows;
    ChartStore& store = ChartStore::instance();
    // A new label for each load, label1 then label2, keeps one published set from being mistaken
    // for another.
    store.chartLabel = fmt::format("label{}", ++labels_);
    game.server().Operate().PublishAssets(store.chartLabel, folder.path());
    game.SignIn();
    DataManager::instance().ChartLoad();
  }

  void Load(const std::string& textRows) {
    StartLoading(textRows);
    game.WaitForReplies();
  }

  void ExpectLoggedQuit(const std::string& reason) {
    EXPECT_TRUE(game.app().quitRequested());
    // Ends the app before the log is read: the entry must have reached the server by then, and
    // exactly one is expected.
    game.app().Quit();
    const auto entries = game.server().Operate().PlayLog({.title = "Exception"});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_THAT(entries[0].values.Dump(), HasSubstr(reason));
  }

 private:
  int labels_ = 0;
};

TEST_F(Charts, AReloadKeepsTheOldSheetsUntilItReplacesThemAll) {
  EXPECT_FALSE(DataManager::instance().chartSuccess());
  game.LoadCharts();

  StartLoading("New,새것,新的\n");
  // The replies are not in yet, so the earlier sheets still answer.
  EXPECT_TRUE(DataManager::instance().chartSuccess());
  EXPECT_FALSE(CSVReader::Read("DB/Item_DB").empty());
  EXPECT_EQ(Localize("Source_Shop"), "상점");

  game.WaitForReplies();
  // The new set holds just the text sheet, so the old item sheet must be gone instead of lingering
  // beside it. A slug that is no longer known is shown as it stands.
  EXPECT_THROW(CSVReader::Read("DB/Item_DB"), SheetError);
  EXPECT_EQ(Localize("Source_Shop"), "Source_Shop");
  EXPECT_EQ(Localize("New"), "새것");
}

TEST_F(Charts, AFailedDownloadIsLoggedAndQuits) {
  game.network().On(backend::call::kAssetCatalog).Fail(500);
  Load("");
  EXPECT_FALSE(DataManager::instance().chartSuccess());
  ExpectLoggedQuit("not available");
}

TEST_F(Charts, ASlugThatIsAlsoBuiltInIsLoggedAndQuits) {
  const std::string builtIn = LocalizingManager::instance().loginLocalizeStrings().at(0).slug;
  Load(builtIn + ",또,又\n");
  ExpectLoggedQuit(builtIn);
}

using Localization = Charts;

TEST_F(Localization, TextsComeInTheCurrentLanguageWithTheirPlaceholdersFilled) {
  Load("Gift,{0}님{NewLine}{1}개 {1}개,给{0}\n");
  // The first argument itself looks like a placeholder. It comes out unchanged, so inserted text
  // is not expanded a second time.
  EXPECT_EQ(Localize("Gift", "{1}", 3), "{1}님\n3개 3개");
  EXPECT_EQ(Localize("no such slug"), "no such slug");

  ui::Canvas canvas{"test", 0};
  ui::Text known{canvas, "known"}, unknown{canvas, "unknown"};
  unknown.text = "as it was";
  engine::Object& labels = engine::PersistentRoot().AddChild("labels");
  labels.Add<LocalizingText>(known, "Gift");
  labels.Add<LocalizingText>(unknown, "no such slug");
  LocalizingManager::instance().languageCode = LanguageCode::ZH;
  game.Step(2);
  EXPECT_EQ(known.text, "给{0}");
  // An unknown slug leaves the label's own text alone, unlike Localize, which returns the slug.
  EXPECT_EQ(unknown.text, "as it was");
}

TEST_F(Localization, TheChosenLanguageWinsOverTheDevices) {
  const auto languageOn = [](const char* systemLanguage) {
    device::Current().host.facts.systemLanguage = systemLanguage;
    return engine::PersistentRoot().AddChildWith<LocalizingManager>("another").languageCode;
  };
  EXPECT_EQ(languageOn("Japanese"), LanguageCode::KR);
  EXPECT_EQ(languageOn("ChineseTraditional"), LanguageCode::ZH);
  // A language taken from the device is not saved, so it does not turn into the player's choice.
  // The saved 0 below is such a choice and keeps KR on a Chinese device.
  EXPECT_FALSE(storage::KeyExists(storage::kPreferences, "LanguageSetting"));
  storage::Save(storage::kPreferences, "LanguageSetting", 0);
  EXPECT_EQ(languageOn("Chinese"), LanguageCode::KR);
}

TEST_F(Localization, TheCountryFollowsFromThePublicAddressOrElseTheDevicesOwn) {
  using enum LocalizingManager::CountryCode;
  LocalizingManager& texts = LocalizingManager::instance();
  ChartStore::instance().charts[texts.ipListDirectory] = "Start,End\n1.34.0.0,1.35.255.255\n";
  texts.addressEchoServer = "http://127.0.0.1";
  const auto countryOf = [&texts](const std::string& echoed, const std::string& own) {
    device::Host& host = device::Current().host;
    host.webGet = [echoed](const std::string&) { return device::WebResponse{false, echoed}; };
    host.ownAddress = [own] { return own; };
    return texts.GetCountryCode();
  };
  // The trailing newline of the reply is tolerated. In the next case the echoed address lies just
  // past the range and wins over the device's own, which is inside it; a blank reply falls back to
  // the own address, and with neither the call throws.
  EXPECT_EQ(countryOf("1.35.255.0\n", ""), TW);
  EXPECT_EQ(countryOf("1.36.0.0", "1.34.0.1"), KR);
  EXPECT_EQ(countryOf(" ", "1.34.0.1"), TW);
  EXPECT_THAT([&] { countryOf("", ""); }, testing::ThrowsMessage<std::runtime_error>("NetworkError"));
}

}  // namespace
}  // namespace game
