/*
 * Puts a Store through damaged files, a full disk, missing rights, a second copy and sudden kills,
 * and compares the bytes on disk with what it reports. The fixture leaves one good file behind and
 * closes its own Store, so that each test can open the folder itself. The last test lets a child
 * process write until it is killed, then checks what a new Store finds.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "platform/storage/store.h"
#include "support/temp_folder.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reads without parsing. A missing file gives an empty string, just as an empty one does.
std::string BytesOf(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

class StoreFailure : public testing::Test {
 protected:
  // This Store lives for one statement: its end frees the folder for the test's own Store.
  StoreFailure() { Store(folder_.path()).Set("Root/File", "gold", 1); }

  support::TempFolder folder_;
  const std::string file_ = folder_.path() + "/saves/Root/File";
};

TEST_F(StoreFailure, ADamagedFileIsNamedAndNeverOverwritten) {
  const std::string whole = BytesOf(file_);
  // The damage ranges from half a file to sound JSON whose value does not match its type. The
  // explicit length of 3 keeps the zero byte from ending the string.
  for (const std::string& bytes :
       {whole.substr(0, whole.size() / 2), std::string(), std::string("\xFF\0\x01", 3),
        std::string(R"({"gold":{"__type":"int","value":"x"}})")}) {
    std::ofstream(file_) << bytes;
    Store store(folder_.path());
    EXPECT_THAT([&] { store.Read("Root/File"); }, ThrowsMessage<Error>(HasSubstr(file_)));
    EXPECT_THROW(store.Set("Root/File", "gold", 0), Error);
    // Write needs nothing from the old content, and is refused all the same.
    EXPECT_THROW(store.Write("Root/File", {}), Error);
    // A restore sets it aside and may put it back.
    for (const auto& [from, to] : {std::pair("Root", "Backup"), std::pair("Backup", "Root")}) {
      store.RenameDirectory(from, to);
      // Flushing after each move takes it to disk, so the two cannot cancel out in memory.
      ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(BytesOf(file_), bytes);
  }
}

TEST_F(StoreFailure, DamagedPreferencesAreSetAside) {
  std::ofstream(folder_.path() + "/saves/Preferences") << "{broken";
  Store(folder_.path()).Set("Preferences", "Language", 1);
  EXPECT_EQ(BytesOf(folder_.path() + "/saves/Preferences.damaged"), "{broken");
}

TEST_F(StoreFailure, AFullDiskIsReportedAndTheWriteTriedAgain) {
  const std::string before = BytesOf(file_);
  Store store(folder_.path());
  // All that the store writes passes through this file.
  const std::string draft = folder_.path() + "/draft";
  // Every write to /dev/full fails for want of space, while reads of the folder go on working.
  fs::create_symlink("/dev/full", draft);
  store.Set("Root/File", "gold", 2);
  store.Set("Root/Other", "gems", 5);
  EXPECT_FALSE(store.Flush());
  store.Set("Root/File", "gold", 3);
  EXPECT_FALSE(store.Flush());
  EXPECT_THAT(store.WriteError(), HasSubstr("No space left"));
  EXPECT_EQ(BytesOf(file_), before);

  fs::remove(draft);
  // Nothing is set or flushed from here on, so the store must try again by itself. The loop gives
  // it up to 30 seconds, in waits of 10 milliseconds.
  for (int wait = 0; wait < 3000 && !store.WriteError().empty(); ++wait) usleep(10'000);
  EXPECT_EQ(store.WriteError(), "");
  // The last value set wins, although both flushes after setting 2 and 3 had failed.
  EXPECT_EQ(Record::FromRaw(BytesOf(file_)).Find("gold")->As<int>(), 3);
  EXPECT_EQ(BytesOf(folder_.path() + "/saves/Root/Other"), store.ReadRaw("Root/Other"));
}

TEST_F(StoreFailure, AReadOnlyFolderIsReported) {
  const std::string before = BytesOf(file_);
  const auto saveWithoutRights = [this] {
    Store store(folder_.path());
    // The rights go only after the Store has opened, so that the failure falls on the write.
    fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    constexpr uid_t kNobody = 65534;  // Root ignores permissions.
    // Code 2 keeps a failed setuid apart from the expected code 1.
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
    store.Set("Root/File", "gold", 2);
    const bool saved = store.Flush();
    fputs(store.WriteError().c_str(), stderr);
    // Leaving by _exit runs no destructors, so the child does not remove the folder that the
    // parent still uses.
    _exit(saved ? 0 : 1);
  };
  EXPECT_EXIT(saveWithoutRights(), testing::ExitedWithCode(1), "cannot write .*Permission denied");
  // The death test ran in a child process, but the changed permissions are on disk and must be
  // undone here.
  fs::permissions(folder_.path(), fs::perms::owner_all);
  EXPECT_EQ(BytesOf(file_), before);
}

TEST_F(StoreFailure, ASecondCopyIsRefused) {
  const Store first(folder_.path());
  EXPECT_THAT([&] { Store second(folder_.path()); }, ThrowsMessage<Error>(HasSubstr("another copy")));
}

constexpr int kFiles = 4;

// Each frame rewrites all files and moves a folder. The child tells its parent of every frame that it
// flushed.
[[noreturn]] void SaveFramesUntilKilled(const std::string& folder, int frame, int pipe) {
  Store store(folder);
  while (true) {
    for (int burst = 0; burst < 3; ++burst) {
      ++frame;
      for (int file = 0; file < kFiles; ++file) {
        store.Set("Root/" + std::to_string(file), "frame", frame);
        // The length changes with the frame, from 5000 to 5999, so the files' sizes change too.
        store.Set("Root/" + std::to_string(file), "filler", std::string(5000 + frame % 1000, 'x'));
      }
      // The folder on disk is named after the frame before, so the frame passed in must be the one
      // last committed.
      store.RenameDirectory("At_" + std::to_string(frame - 1), "At_" + std::to_string(frame));
      store.Commit();
    }
    if (!store.Flush() || write(pipe, &frame, sizeof frame) != sizeof frame) _exit(1);
  }
}

TEST(StoreKillSlow, AllFilesComeFromOneFrameAfterEachOf200Kills) {
  const support::TempFolder folder;
  Store(folder.path()).Set("At_0/File", "key", 1);
  std::mt19937 random(7);
  int frame = 0;
  int halfDoneCommits = 0;
  for (int round = 0; round < 200; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveFramesUntilKilled(folder.path(), frame, ends[1]);
    // While the parent held this end open, the reads below would never see the pipe end.
    close(ends[1]);
    int flushed = 0;
    // Waiting for the first report makes sure that the kill hits a child already at work.
    const bool started = read(ends[0], &flushed, sizeof flushed) > 0;
    usleep(random() % 20'000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Leaves the last reported frame in flushed, as the read at the end of the pipe changes
    // nothing.
    while (read(ends[0], &flushed, sizeof flushed) > 0) {
    }
    close(ends[0]);
    ASSERT_TRUE(started);
    // A journal left behind marks a kill in the middle of a commit.
    halfDoneCommits += fs::exists(folder.path() + "/journal");

    const Store store(folder.path());
    frame = store.Read("Root/0").Find("frame")->As<int>();
    // The frame found may be ahead of the last report, since three are committed for each flush,
    // but never behind it.
    ASSERT_GE(frame, flushed);
    for (int file = 1; file < kFiles; ++file) {
      ASSERT_EQ(store.Read("Root/" + std::to_string(file)), store.Read("Root/0")) << "round " << round;
    }
    ASSERT_TRUE(store.FileExists("At_" + std::to_string(frame) + "/File"));
    for (int old = std::max(0, frame - 6); old < frame; ++old) {
      ASSERT_FALSE(store.DirectoryExists("At_" + std::to_string(old)));
    }
  }
  EXPECT_GT(halfDoneCommits, 0) << "no kill hit a commit, so the test showed nothing";
}

}  // namespace
}  // namespace storage
