/*
 * Takes assets from the operator's folder through the service to a player's disk and back into
 * texts, on both databases. Publish puts a set of files under a label; Size, Download, Load and
 * Changed each start an operation of the client's catalog and run its frames until the result is
 * there. The tests then change what is published, what the network answers or what lies on the
 * disk, and watch how many bytes are still to be fetched. A restart of the client stands between
 * steps where it must look at the service anew.
 */
#include "platform/backend/asset_catalog.h"

#include "fixtures/service_test.h"
#include "platform/backend/crypto.h"
#include "platform/backend/private_file.h"
#include "platform/content/content.h"
#include "server/areas/areas.h"

namespace {

using namespace backend;
using Texts = std::map<std::string, std::string>;

class Assets : public fixtures::ServiceTest {
 protected:
  // The files pass through a folder that is gone when this returns. Publishing under a label
  // replaces its whole set, so a test passes unchanged files again.
  void Publish(const Texts& files, const std::string& label = "test") {
    const support::TempFolder source;
    for (const auto& [name, text] : files)
      WritePrivateFile(source.path() + "/" + name + ".csv", text, Flush::No);
    operate.PublishAssets(label, source.path());
  }

  // Runs an operation to its end.
  template <class Result, class Start>
  Result Await(Start start) {
    // The callback writes into this local, so Settle has to bring the operation to its end before
    // Await returns; without a result, value() throws.
    std::optional<Result> result;
    start([&result](Result value) { result.emplace(std::move(value)); });
    EXPECT_FALSE(result) << "an operation completes in a later frame";
    mira.Settle();
    return result.value();
  }

  AssetCatalog& assets() { return mira.client().assets(); }
  std::optional<std::int64_t> Size(const std::string& label = "test") {
    return Await<std::optional<std::int64_t>>(
        [&](auto done) { assets().GetDownloadSize(label, mira.owner, done); });
  }
  bool Download() {
    return Await<bool>([&](auto done) { assets().Download("test", mira.owner, done); });
  }
  Texts Load(const std::string& label = "test") {
    const auto loaded = Await<std::optional<std::vector<TextAsset>>>(
        [&](auto done) { assets().LoadTexts(label, mira.owner, done); });
    Texts texts;
    for (const TextAsset& asset : loaded.value()) texts[asset.name] = asset.text;
    return texts;
  }
  std::vector<std::string> Changed() {
    return Await<std::optional<std::vector<std::string>>>(
               [&](auto done) { assets().CheckForCatalogUpdates(mira.owner, done); })
        .value();
  }
  // The order is whatever the file system gives, so tests count the files or take one without
  // caring which.
  std::vector<std::filesystem::path> StoredFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(mira.folder.path() + "/assets")) {
      if (entry.is_regular_file()) files.push_back(entry);
    }
    return files;
  }
};
RUN_ON_BOTH_DATABASES(Assets);

TEST_P(Assets, DownloadsWithProgressAndThenOnlyWhatChanged) {
  Texts files{{"Big", std::string(2 * kAssetChunkBytes, 'b')}, {"Empty", ""}, {"Small", "가,나\n"}};
  Publish(files);
  // "가,나\n" is 8 bytes in UTF-8, three for each syllable and one each for the comma and the line
  // feed; Empty adds nothing.
  const std::int64_t total = 2 * kAssetChunkBytes + 8;
  EXPECT_EQ(Size(), total);

  const auto progress = assets().Download("test", mira.owner, {});
  std::vector<std::int64_t> steps;
  // Each entry is noted before its frame runs, so the last 8 bytes, which end the download, do not
  // show up as a step. The bound of ten ends the loop if the download never finishes.
  for (; !progress->done && steps.size() < 10; mira.Step()) steps.push_back(progress->downloadedBytes);
  EXPECT_THAT(steps, testing::ElementsAre(0, kAssetChunkBytes, 2 * kAssetChunkBytes));
  EXPECT_EQ(progress->fraction(), 1);

  mira.Restart();
  EXPECT_EQ(Size(), 0);
  EXPECT_THAT(Changed(), testing::IsEmpty());
  files["Small"] = "new";
  Publish(files);
  EXPECT_THAT(Changed(), testing::ElementsAre("test"));
  EXPECT_EQ(Size(), 0) << "the old catalog holds until it is updated";
  EXPECT_TRUE(Await<bool>([&](auto done) { assets().UpdateCatalogs(mira.owner, done); }));
  EXPECT_EQ(Size(), 3);
  EXPECT_TRUE(Download());
  EXPECT_TRUE(Load() == files);
  // Two chunks for Big, one for the first Small and one for "new": Big was not fetched again, and
  // Empty needs no call.
  EXPECT_EQ(mira.network.Count(call::kAssetChunk), 4);
  EXPECT_EQ(StoredFiles().size(), 2u);
}

TEST_P(Assets, DamageIsNoticedOnTheWayAndOnTheDisk) {
  EXPECT_EQ(Size(), std::nullopt);
  Publish({{"A", "one"}, {"B", "three"}});
  // The first chunk is genuine, so A is kept. "wrong" is as long as "three", so only the hash can
  // tell that B is damaged, and its 5 bytes stay to be fetched.
  mira.network.On(call::kAssetChunk).After(1).Answer({.body = json::Object({{"data", ToBase64("wrong")}})});
  EXPECT_FALSE(Download());
  EXPECT_EQ(Size(), 5);

  // The same length again, so the size alone would not show the damage. Both assets now count as
  // missing, 3 + 5 bytes, and Load fetches them without a Download before it.
  WritePrivateFile(StoredFiles().at(0), "eno", Flush::No);
  EXPECT_EQ(Size(), 8);
  EXPECT_EQ(Load(), (Texts{{"A", "one"}, {"B", "three"}}));
}

TEST_P(Assets, AHostileCatalogCannotLeaveTheFolder) {
  const auto offer = [&](const std::string& name, const std::string& sha256) {
    mira.Restart();
    // The size fits the one byte "x" served below, so only the name or the hash can make a
    // download fail.
    const json::Value asset = json::Object({{"name", name}, {"sha256", sha256}, {"size", 1}});
    mira.network.On(call::kAssetCatalog).Answer({.body = json::Object({{"assets", json::Array({asset})}})});
    return Download();
  };
  mira.network.On(call::kAssetChunk).Answer({.body = json::Object({{"data", ToBase64("x")}})}).Always();
  EXPECT_FALSE(offer("A", "../../escaped"));
  // A name full of dots is accepted, since it does not decide where the file goes; a hash of that
  // kind is refused.
  EXPECT_TRUE(offer("../../escaped", Sha256Hex("x")));
  EXPECT_FALSE(std::filesystem::exists(mira.folder.path() + "/escaped"));
  EXPECT_EQ(StoredFiles().size(), 1u);
}

TEST_P(Assets, TheBuiltSheetsArePublishedAtFirstAndWhenTheyChange) {
  const std::string label = AssetCatalog::SheetLabel();
  const Texts built = Load(label);
  EXPECT_EQ(built.size(), content::List("sheets").size());
  EXPECT_TRUE(built.at("Text_DB") == content::Read("sheets/Text_DB.csv"));

  Publish({{"Own", "the operator's"}}, label);
  mira.Restart();
  EXPECT_EQ(Load(label).size(), 1u);

  // A stamp that differs brings the built sheets back in place of the operator's own set, which
  // had outlasted a mere restart of the client.
  server::WriteSetting(service.service().database(), "built_in_assets_stamp", "that of an earlier build");
  mira.Restart();
  EXPECT_TRUE(Load(label) == built);
}

}  // namespace
