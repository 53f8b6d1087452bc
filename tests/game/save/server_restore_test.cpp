/*
 * Runs restores of a save from the server against an in-process service and checks that a device
 * ends up with the whole old save or the whole new one. The fixture leaves the server at mark 5
 * and the device at mark 9, so the pair from SavedMarks tells which copy is in place and shows a
 * mixture as unequal numbers. Faults are injected by request name and by how many requests pass
 * first, and crashes by counted frames. Tests that step through a restore call ServerDataLoad
 * themselves, because Load returns only after the replies are in.
 */
#include "game/save/server_restore.h"

#include <fstream>

#include "game/save/delayed_save.h"
#include "game/scenes/scenes.h"
#include "platform/engine/environment.h"
#include "platform/engine/scenes.h"
#include "save_test.h"

namespace game {
namespace {

// The number of row reads that are failed in turn. A restore with fewer reads would complete in
// the last rounds, and ExpectUndone would then fail.
constexpr int kTables = 11;

// The server holds the marks 5, and the device has played on to 9.
class Restore : public SaveTest {
 protected:
  // The order gives the two copies their marks: 5 is sent before 9 is played. The 9 for the items
  // is still only in the cache when a test begins, so a later (9, 9) on the device also shows that
  // the cache was flushed.
  void SetUp() override {
    SaveTest::SetUp();
    Play(5);
    SaveToServer();
    Play(9);
  }

  void Load() {
    data().ServerDataLoad();
    game.WaitForReplies();
  }

  // Counts on from the reads already made, so it also works after earlier restores in the same
  // test. It returns with the restore still under way if more reads are to come.
  void StepUntilRead(int tables) {
    const int target = game.network().Count(call::kRows) + tables;
    game.WaitUntil([this, target] { return game.network().Count(call::kRows) >= target; });
  }

  static void ExpectNothingLeftOver() {
    EXPECT_FALSE(storage::DirectoryExists("BackupData"));
    EXPECT_FALSE(storage::DirectoryExists("DiscardedData"));
  }

  // The pair (9, 9) covers both kinds of file: the skill file written at once and the item file
  // whose change was cached when the restore began. The time scale and the overlay are checked
  // too, since a restore that fails must let play go on.
  void ExpectUndone() {
    EXPECT_EQ(ToastText(), Localize("Data_11"));
    EXPECT_EQ(SavedMarks(), std::pair(9, 9));
    EXPECT_EQ(engine::TimeScale(), 1);
    EXPECT_FALSE(Busy());
    ExpectNothingLeftOver();
  }

  // The files go between the restart and the sign-in, so the new session finds no local save and
  // has the account's server rows alone to work from.
  void RestartOnAnEmptyDevice() {
    game.Restart();
    data().DeleteSaveFile();
    game.SignIn();
  }
};

TEST_F(Restore, ANewDeviceGetsEveryKeyBackWithItsTypeAndInsertsNothing) {
  Furnish(2);
  const std::int64_t large = 5'000'000'000;
  // Values that are easily changed on the way through a row: 5,000,000,000 does not fit in 32
  // bits, 120 does but is held as a 64-bit number, and 1.0f has no fraction to tell it from a
  // whole number. Flag and the negative costume cover further cases.
  const std::tuple<std::string, const char*, storage::Value> saved[] = {
      {Path(SlotFile::Character, 2), "Level", 31},
      {Path(SlotFile::Character, 2), "CombatPower", large},
      {Path(SlotFile::Ability, 2), "Ability_7", large},
      {Path(SlotFile::Frequent, 2), "Exp", large},
      {Path(SlotFile::Frequent, 2), "subQuest_3", 2},
      {Path(SlotFile::CharacterSub, 2), "EquipCostume", -1},
      {Path(SlotFile::CharacterSub, 2), "Buff_Exp", large},
      {Path(SlotFile::Inventory, 2), "EquipItemData", "1,1/2,1"},
      {Path(SlotFile::Items, 2), "Gold", large},
      {Path(SlotFile::Pet, 2), "CurrentPet", 4},
      {Path(SlotFile::Pet, 2), "Flag", true},
      {Path(SlotFile::PlayRecord, 2), "Threshold", 0.35f},
      {Path(SlotFile::PlayRecord, 2), "WholeThreshold", 1.0f},
      {Path(SlotFile::Shop, 2), "Bought_Time", "2027-01-13 AM 12:00:00"},
      {data().familySaveFile, "Diamond", std::int64_t{120}},
  };
  for (const auto& [file, key, value] : saved) storage::Save(file, key, value);
  data().ServerDataSave();
  game.WaitForReplies();

  RestartOnAnEmptyDevice();
  data().DirectServerLoad();
  game.WaitForReplies();

  // Compares whole storage values, not numbers converted on loading, so a key that came back with
  // another type is meant to fail here.
  for (const auto& [file, key, value] : saved) {
    const storage::Value* restored = storage::Read(file).Find(key);
    EXPECT_TRUE(restored && *restored == value) << key;
  }
  EXPECT_EQ(SavedMarks(), std::pair(9, 9));
  // EquipItemData was saved in the inventory file of slot 2. It must not turn up in the sub file
  // as well, and this direct load leaves no stamp that would hold up a later restore.
  EXPECT_FALSE(storage::KeyExists(Path(SlotFile::CharacterSub, 2), "EquipItemData"));
  EXPECT_FALSE(storage::KeyExists(data().familySaveFile, "LastLoadTime"));
  game.EnterMainScene();
  SaveToServer();
  // Updates need the row ids, so this shows that the ids came back with the rows. Without them the
  // next save would insert second copies.
  EXPECT_THAT(LastOperations(), testing::Each(testing::StartsWith("update")));
}

TEST_F(Restore, EachFailedReadPutsTheOldFilesBackAndASuccessIsAllowedOnceAnHour) {
  for (int read = 0; read < kTables; ++read) {
    SCOPED_TRACE(read);
    // Lets the given number of reads pass and fails the next one, from the first read up to the
    // eleventh. Each round starts from the save that the round before put back.
    game.network().On(call::kRows).After(read).Fail(500);
    Load();
    ExpectUndone();
  }

  // A value other than 1, so that the check after the restore shows that the scale was reset and
  // not merely left alone.
  engine::Use<engine::Graphics>().renderScale = 0.5f;
  Load();
  game.WaitForScene(kCharacterSelectScene);
  EXPECT_EQ(SavedMarks(), std::pair(5, 5));
  EXPECT_EQ(engine::TimeScale(), 1);
  EXPECT_EQ(engine::Use<engine::Graphics>().renderScale, 1);
  ExpectNothingLeftOver();

  const auto loadedAt = storage::Load<text::DateTime>(data().familySaveFile, "LastLoadTime");
  game.EnterMainScene();
  // The stamp is nine hours ahead of UTC, so those hours come off before it is turned into the
  // server's clock. With 1200 seconds gone of the 3600 in an hour, the toast has to name the
  // remaining 2400.
  game.server().SetTime(loadedAt.AddHours(-9).AddSeconds(1200).UnixMilliseconds());
  Load();
  EXPECT_EQ(ToastText(), Localize("Data_0", 2400));
}

// The restore is complete by the time it stamps itself: a stamp that the server's clock cannot give costs
// only the wait before the next one.
TEST_F(Restore, ACompleteRestoreLeavesTheSceneWhateverTheClockSaysAtItsEnd) {
  for (const backend::Reply& end :
       {backend::Reply::Failure(500, "no time"), backend::Reply{.body = json::Object()}}) {
    SCOPED_TRACE(end.ToString());
    storage::DeleteKey(data().familySaveFile, "LastLoadTime");
    // The first request for the time passes and the second, made at the end of the restore, gets
    // the prepared answer. One round fails it outright and the other succeeds with an empty body.
    game.network().On(call::kServerTime).After(1).Answer(end);
    Load();
    game.WaitForScene(kCharacterSelectScene);
    EXPECT_EQ(SavedMarks(), std::pair(5, 5));
    EXPECT_FALSE(storage::KeyExists(data().familySaveFile, "LastLoadTime"));
    EXPECT_EQ(engine::TimeScale(), 1);
    ExpectNothingLeftOver();
    game.network().Clear();
    game.EnterMainScene();
    // Puts the device back to 9 while the server keeps 5, so the next round again has two copies
    // to tell apart.
    Play(9);
  }
}

TEST_F(Restore, TheRunningSceneNeverTouchesTheNewSave) {
  data().ServerDataLoad();
  StepUntilRead(1);
  const int transactions = Transactions();
  // Goes on for as long as the old scene's manager exists. Each frame tries the ways in which that
  // scene could write: a cache flush, a play step, a queued save and a blocking one. The device
  // must still read (9, 9), and no transaction may reach the server.
  while (FrequentDataManager::find()) {
    ASSERT_EQ(engine::TimeScale(), 0);
    ASSERT_EQ(SavedMarks(), std::pair(9, 9));
    FrequentDataManager::SyncAll();
    Play(9);
    data().CurrentCharacterSave(false);
    data().CurrentCharacterSaveSync(false);
    game.Step();
  }
  game.WaitForReplies();
  EXPECT_EQ(SavedMarks(), std::pair(5, 5));
  EXPECT_EQ(Transactions(), transactions);
}

TEST_F(Restore, ARewardThatArrivesDuringAFailedRestoreIsKept) {
  // Four reads pass and the fifth fails. The reward is written after the fourth, while the old
  // save is set aside, and must still be there once that save is back.
  game.network().On(call::kRows).After(4).Fail(500);
  data().ServerDataLoad();
  StepUntilRead(4);
  storage::Save(data().skillSaveFile, "Reward", 1);
  game.WaitForReplies();
  ExpectUndone();
  EXPECT_TRUE(storage::KeyExists(data().skillSaveFile, "Reward"));
}

TEST_F(Restore, BadRowsFailTheRestore) {
  const std::string id = storage::Load<std::string>(data().characterSaveFile, "indate");
  // A slot number of 6, a slot number that is a path, and a level one above the largest 32-bit
  // integer. The last sets the slot back to 0, so that the level alone is at fault.
  const backend::Params badColumns[] = {
      {{"SlotNumber", 6}}, {{"SlotNumber", "../x"}}, {{"SlotNumber", 0}, {"Level", 2'147'483'648}}};
  for (const backend::Params& columns : badColumns) {
    ASSERT_TRUE(backend::Client::instance()
                    .Call(backend::UpdateRow("Character", id, accountId(), columns))
                    .IsSuccess());
    Load();
    ExpectUndone();
  }
}

TEST_F(Restore, RefusalsChangeNothing) {
  const int reads = game.network().Count(call::kRows);
  DelayedSave pending(3);
  pending.Request();
  Load();
  EXPECT_EQ(ToastText(), Localize("Data_1"));
  // The pending save has to end here, or its refusal would hide the ones checked below.
  pending.Stop();

  storage::Save(data().familySaveFile, "LastLoadTime", "yesterday");
  Load();
  EXPECT_EQ(ToastText(), Localize("Data_5"));
  EXPECT_FALSE(Busy());

  // The unreadable stamp is still in the file, yet the maintenance notice is what appears. The
  // read count at the end covers all three refusals.
  game.server().Operate().SetStatus(server::ServerStatus::Maintenance);
  Load();
  EXPECT_EQ(Notice(), Localize("Data_2"));
  EXPECT_EQ(game.network().Count(call::kRows), reads);
}

// A folder in the place of the mark that tells of a running restore: the mark fails once the save has moved.
TEST_F(Restore, AFaultBeforeTheFirstReadPutsTheSaveBackAndPlayGoesOn) {
  storage::Save("RestoreRunning/stray", "key", 1);
  const int reads = game.network().Count(call::kRows);
  Load();
  EXPECT_EQ(ToastText(), Localize("Data_5"));
  EXPECT_EQ(SavedMarks(), std::pair(9, 9));
  EXPECT_EQ(engine::TimeScale(), 1);
  EXPECT_FALSE(Busy());
  EXPECT_FALSE(storage::DirectoryExists("BackupData"));
  EXPECT_EQ(game.network().Count(call::kRows), reads);

  storage::DeleteDirectory("RestoreRunning");
  Load();
  game.WaitForScene(kCharacterSelectScene);
  EXPECT_EQ(SavedMarks(), std::pair(5, 5));
  ExpectNothingLeftOver();
}

TEST_F(Restore, ItCompletesWithoutTheClosingServerTime) {
  game.network().On(call::kServerTime).After(1).Fail(500);
  Load();
  game.WaitForScene(kCharacterSelectScene);
  EXPECT_EQ(SavedMarks(), std::pair(5, 5));
  EXPECT_FALSE(storage::KeyExists(data().familySaveFile, "LastLoadTime"));
}

TEST_F(Restore, AKillOnANewDeviceLeavesNoHalfSave) {
  RestartOnAnEmptyDevice();
  data().DirectServerLoad();
  // Stops partway through the reads. With no older save to fall back on, the save folder must not
  // exist at all after the crash.
  StepUntilRead(5);
  game.Crash();
  EXPECT_FALSE(storage::DirectoryExists(data().saveDirectory));
}

TEST_F(Restore, ThePanelReplacesADamagedSave) {
  const std::string account = game.dataFolder() + "/saves/" + data().familySaveFile;
  // The game quits before the file is cut short, so that its own writing cannot replace the
  // damaged text.
  game.app().Quit();
  std::ofstream(account) << "{\"Diam";
  game.Restart();
  game.SignIn();
  EXPECT_THAT(game.log(), testing::Contains(testing::HasSubstr(account)));
  ASSERT_THROW(ServerRestore::ExpectSaveReadable(), storage::Error);

  ServerRestore::instance().ShowLocalDataBroken("noon");
  game.Tap("localDataBroken/restore");
  game.WaitForReplies();
  EXPECT_FALSE(game.Visible("localDataBroken"));
  EXPECT_EQ(storage::Load(data().familySaveFile, "FamilyName", ""), backend::Client::instance().nickname());
  ExpectNothingLeftOver();

  // The other way out leaves the save as it is.
  ServerRestore::instance().ShowLocalDataBroken("noon");
  const int reads = game.network().Count(call::kRows);
  game.Tap("localDataBroken/quit");
  EXPECT_TRUE(game.app().quitRequested());
  EXPECT_EQ(game.network().Count(call::kRows), reads);
}

using RestoreSlow = Restore;

TEST_F(RestoreSlow, AKillInAnyFrameLeavesTheWholeOldSaveOrTheWholeNewOne) {
  int frames = 0;
  do {
    // Bounds the loop in case the restore never completes. Each round crashes one frame later than
    // the last, and the first result other than (9, 9) ends the loop and must be exactly (5, 5).
    ASSERT_LT(frames, 100);
    game.EnterMainScene();
    data().ServerDataLoad();
    game.Step(++frames);
    game.Crash();
    ExpectNothingLeftOver();
  } while (SavedMarks() == std::pair(9, 9));
  // At least one frame for each read, so the crashes really fell between the reads as well.
  EXPECT_GE(frames, kTables);
  EXPECT_EQ(SavedMarks(), std::pair(5, 5));
  EXPECT_TRUE(storage::KeyExists(data().familySaveFile, "indate"));
}

TEST_F(RestoreSlow, AKillInAnyFrameOfASaveLeavesAWholeCopyOnTheServer) {
  int serverMark = 5;
  for (int frames = 0; serverMark == 5; ++frames) {
    ASSERT_LT(frames, 100);
    data().CurrentCharacterSave(false);
    game.Step(frames + 1);
    game.Crash();
    game.EnterMainScene();
    EXPECT_EQ(SavedMarks(), std::pair(9, 9));
    // The skill mark and the item mark lie in different tables. Whichever frame the crash hits,
    // both must be 5 or both 9, which holds only if the rows change together.
    serverMark = Rows("Skill").at(0)["Mark"].AsInt();
    EXPECT_EQ(Rows("Inventory").at(0)["Items"]["Mark"]["value"].AsInt(), serverMark);
  }
}

}  // namespace
}  // namespace game
