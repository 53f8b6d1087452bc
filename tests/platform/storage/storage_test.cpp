/*
 * Saves and loads by path and key through free functions, which work on the Store that the fixture
 * provides to the current app. Restart quits that app and opens a new Store on the same folder, so
 * whatever a test reads afterwards has been on disk.
 */
#include "platform/storage/storage.h"

#include <gmock/gmock.h>

#include "platform/json/value.h"
#include "platform/storage/store.h"
#include "support/temp_folder.h"

namespace storage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public testing::Test {
 protected:
  Storage() { Restart(); }

  // The old app must be gone before the new Store opens, since a folder admits one Store at a
  // time. The first call comes from the constructor, when there is no app to quit.
  void Restart() {
    if (app_) app_->Quit();
    app_.emplace();
    app_->MakeCurrent();
    app_->Provide(std::make_shared<Store>(folder_.path()));
  }

  support::TempFolder folder_;
  std::optional<engine::App> app_;
};

TEST_F(Storage, KeysKeepTheirTypesAndOrderAcrossARestart) {
  const text::DateTime date(2026, 12, 18, 21);
  Save("Root/File", "z", 1);
  Save("Root/File", "dropped", 0);
  Save("Root/File", "long", INT64_MAX);
  // The byte FF is not valid UTF-8 and comes back as U+FFFD.
  Save("Root/File", "text", "한\"\n\xFF");
  Save("Root/File", "bool", true);
  Save("Root/File", "float", 0.1f);
  DeleteKey("Root/File", "dropped");
  Save("Root/File", "date", date);
  // A key saved again keeps its first place in the order.
  Save("Root/File", "z", 2);
  Restart();

  EXPECT_THAT(Keys("Root/File"), ElementsAre("z", "long", "text", "bool", "float", "date"));
  EXPECT_EQ(Load("Root/File", "z", 0), 2);
  EXPECT_EQ(Load<std::int64_t>("Root/File", "long"), INT64_MAX);
  EXPECT_EQ(Load("Root/File", "text", ""), "한\"\n\uFFFD");
  EXPECT_TRUE(Load("Root/File", "bool", false));
  EXPECT_EQ(Load("Root/File", "float", 0.0f), 0.1f);
  EXPECT_EQ(Load<text::DateTime>("Root/File", "date"), date);
  EXPECT_EQ(json::Parse(LoadRaw("Root/File"))["long"],
            json::Object({{"__type", "long"}, {"value", INT64_MAX}}));
}

TEST_F(Storage, RefusesWhatItCannotHonour) {
  Save("File", "long", INT64_MAX);
  EXPECT_EQ(Load("Missing", "key", 7), 7);
  EXPECT_THAT([] { Load<int>("File", "Level"); }, ThrowsMessage<Error>(HasSubstr("\"Level\" from File")));
  // The default picks the type asked for: 0 asks for an int, which INT64_MAX does not fit, and ""
  // asks for text.
  EXPECT_THROW(Load("File", "long", 0), Error);
  EXPECT_THROW(Load("File", "long", ""), Error);
  EXPECT_THROW(Save("File", "ratio", NAN), Error);
  for (const char* path : {"", "/etc/x", "a/../../x", "File/below"})
    EXPECT_THROW(Save(path, "k", 1), Error) << path;
}

TEST_F(Storage, FoldersMoveAndGoWithTheirFiles) {
  Save("Root/Slot_1/File", "key", 1);
  // Slot_1 is also the beginning of Slot_10, so deleting the first must compare whole folder
  // names.
  Save("Root/Slot_10/File", "key", 10);
  Save("Other/File", "key", 0);
  Restart();
  DeleteDirectory("Root/Slot_1");
  // A refused move leaves Root as it was, and the next one succeeds.
  EXPECT_THROW(RenameDirectory("Root", "Other"), Error);
  RenameDirectory("Root", "Backup");
  Restart();

  EXPECT_FALSE(std::filesystem::exists(folder_.path() + "/saves/Root"));
  EXPECT_FALSE(DirectoryExists("Backup/Slot_1"));
  EXPECT_EQ(Load("Backup/Slot_10/File", "key", 0), 10);
}

TEST_F(Storage, ACachedFileIsWrittenBackWhole) {
  Save("File", "gold", 1);
  CachedFile copy("File");
  copy.Save("gold", 2);
  Save("File", "direct", 1);
  EXPECT_EQ(Load("File", "gold", 0), 1);
  // Sync writes the copy taken when it was opened, plus its own changes, so the key saved directly
  // in between is lost.
  copy.Sync();
  EXPECT_EQ(Load("File", "gold", 0), 2);
  EXPECT_FALSE(KeyExists("File", "direct"));
}

}  // namespace
}  // namespace storage
