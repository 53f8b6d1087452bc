/*
 * Keeps save files on a POSIX file system so that a crash leaves either the old set or a journal
 * from which to finish the new one. `Commit` writes the journal and then calls `Apply`; the
 * constructor calls `Apply` too when it finds a journal. Both rely on `Replace`, which swaps in a
 * whole file at a time, and on the lock, which is held as long as the `Disk` exists.
 */
#include "platform/storage/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/storage/value.h"
#include "platform/text/number.h"

namespace storage {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;
constexpr std::string_view kJournalEnd = "end\n";

// The default argument reads `errno` at the call, so nothing that might change it may come between
// the failed operation and `Fail`.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
  throw Error(fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(error)));
}

class OpenFile {
 public:
  OpenFile(std::string path, int flags)
      : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, kPrivateFile)) {
    if (descriptor_ < 0) Fail(flags & O_WRONLY ? "write" : "read", path_);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  std::string Read() const {
    std::string content;
    char block[1 << 16];
    // A count of 0 is the end of the file. A read interrupted by a signal gives -1 with `EINTR`,
    // passes both tests and is tried again.
    while (const ssize_t count = read(descriptor_, block, sizeof block)) {
      if (count < 0 && errno != EINTR) Fail("read", path_);
      if (count > 0) content.append(block, count);
    }
    return content;
  }

  void Write(std::string_view content) const {
    while (!content.empty()) {
      // The system may take fewer bytes than offered, so the loop goes on with the rest.
      const ssize_t count = write(descriptor_, content.data(), content.size());
      if (count < 0 && errno != EINTR) Fail("write", path_);
      if (count > 0) content.remove_prefix(count);
    }
  }

  void MakeDurable() const {
    if (fsync(descriptor_) != 0) Fail("write", path_);
  }

 private:
  std::string path_;
  int descriptor_;
};

void MakeFolders(const fs::path& folder) {
  if (folder.empty() || access(folder.c_str(), F_OK) == 0) return;
  if (folder.has_relative_path()) MakeFolders(folder.parent_path());
  // `EEXIST` is fine: another process may have made the folder after `access` looked.
  if (mkdir(folder.c_str(), kPrivateFolder) != 0 && errno != EEXIST) Fail("create", folder);
}

// For each file a line with its path, a line with its size (-1 when it is to go) and its bytes, which need
// not be text: a damaged file is moved as it is.
std::string EncodeJournal(const Changes& changes) {
  std::string journal;
  for (const auto& [path, content] : changes) {
    // Writing "hi" to a and deleting b gives "a\n2\nhib\n-1\nend\n". Nothing separates the bytes
    // from the next path, because the size tells where they stop; a path must not contain a line
    // break.
    journal += fmt::format("{}\n{}\n", path, content ? std::ssize(*content) : -1);
    if (content) journal += *content;
  }
  return journal += kJournalEnd;
}

std::optional<Changes> DecodeJournal(std::string_view journal) {
  const auto takeLine = [&journal] {
    const std::string_view line = journal.substr(0, journal.find('\n'));
    journal.remove_prefix(std::min(line.size() + 1, journal.size()));
    return line;
  };
  Changes changes;
  while (journal != kJournalEnd) {
    // The entry starts out empty, which means deletion, and stays so when the size is negative.
    std::optional<std::string>& content = changes[std::string(takeLine())];
    const std::optional<std::int64_t> size = text::TryParseLong(takeLine());
    if (!size || *size > std::ssize(journal)) return std::nullopt;
    if (*size < 0) continue;
    content = journal.substr(0, *size);
    journal.remove_prefix(*size);
  }
  return changes;
}

}  // namespace

Disk::Lock::Lock(const std::string& folder) {
  MakeFolders(folder);
  const std::string path = folder + "/lock";
  descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateFile);
  if (descriptor_ < 0) Fail("write", path);
  // The lock belongs to the open descriptor, so the system drops it even when the game crashes,
  // and the file left behind blocks nobody. `LOCK_NB` makes a second copy fail at once where it
  // would otherwise wait.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

  // Saved first, since `close` may overwrite `errno`.
  const int error = errno;
  close(descriptor_);
  if (error != EWOULDBLOCK) Fail("lock", path, error);
  throw Error("another copy of the game is using " + folder);
}

Disk::Lock::~Lock() { close(descriptor_); }

Disk::Disk(std::string dataFolder)
    : folder_(std::move(dataFolder)),
      files_(folder_ + "/saves"),
      journal_(folder_ + "/journal"),
      lock_(folder_) {
  MakeFolders(files_);
  if (access(journal_.c_str(), F_OK) != 0) return;

  // By now `lock_` is held, so no other copy can be in the middle of a commit that uses this
  // journal.
  const std::optional<Changes> unfinished = DecodeJournal(OpenFile(journal_, O_RDONLY).Read());
  if (!unfinished) throw Error("the save journal " + journal_ + " is damaged");
  Apply(*unfinished);
}

std::map<std::string, std::string> Disk::ReadAll() const {
  std::map<std::string, std::string> contents;
  try {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(files_)) {
      if (entry.is_directory()) continue;
      contents[entry.path().lexically_relative(files_)] = OpenFile(entry.path(), O_RDONLY).Read();
    }
  } catch (const fs::filesystem_error& error) {
    Fail("read", error.path1().empty() ? files_ : error.path1().string(), error.code().value());
  }
  return contents;
}

void Disk::Commit(const Changes& changes) const {
  Replace(journal_, EncodeJournal(changes));
  // Syncing the folder makes the journal's rename durable. Without it, a crash during `Apply`
  // could leave some files replaced and no journal to finish from.
  OpenFile(folder_, O_RDONLY).MakeDurable();
  Apply(changes);
}

// Must bear repeating after a crash at any step, which is why a file or folder that is already
// gone is no failure.
void Disk::Apply(const Changes& changes) const {
  std::set<fs::path, std::greater<>> folders;  // Children come before their parents.
  for (const auto& [path, content] : changes) {
    const fs::path fullPath = FullPath(path);
    if (content) {
      MakeFolders(fullPath.parent_path());
      Replace(fullPath, *content);
    } else if (unlink(fullPath.c_str()) != 0 && errno != ENOENT) {
      Fail("delete", fullPath);
    }
    // For a change to a/b/c this collects a/b and a. The deeper one is tried first, so that a can
    // go too once a/b has gone; `rmdir` refuses a folder that still holds something.
    for (fs::path parent = fs::path(path).parent_path(); !parent.empty(); parent = parent.parent_path()) {
      folders.insert(FullPath(parent));
    }
  }
  for (const fs::path& folder : folders) {
    // A folder goes with its last file.
    const bool gone = rmdir(folder.c_str()) == 0 || errno == ENOENT;
    if (!gone) OpenFile(folder, O_RDONLY).MakeDurable();
  }
  OpenFile(files_, O_RDONLY).MakeDurable();
  // Comes last, when all changes are durable; any earlier, a crash could leave them half done for
  // good.
  if (unlink(journal_.c_str()) != 0) Fail("delete", journal_);
}

void Disk::Replace(const std::string& fullPath, const std::string& content) const {
  // The draft lies in the data folder so that the rename stays within one file system and swaps
  // the file in one step. It is synced before the rename, or the final name could point to
  // incomplete content after a crash.
  const std::string draft = folder_ + "/draft";
  const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  file.Write(content);
  file.MakeDurable();
  if (rename(draft.c_str(), fullPath.c_str()) != 0) Fail("write", fullPath);
}

}  // namespace storage
