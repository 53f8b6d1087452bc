#pragma once

#include <map>
#include <optional>
#include <string>

namespace storage {

// The new content of each changed file by its path; nothing for a file that is to go.
using Changes = std::map<std::string, std::optional<std::string>>;

// The save files below a data folder, changed all together or not at all.
//
// A commit first makes its whole content durable as the journal, and only then replaces the files. Whoever
// opens the folder next and finds a journal repeats that second step, which does no harm if it was already
// done.
class Disk {
 public:
  // Creates the folder if need be, locks it and finishes a half-done commit. Throws `Error` when the folder
  // cannot be written or another copy of the game holds it.
  explicit Disk(std::string dataFolder);
  Disk(const Disk&) = delete;
  Disk& operator=(const Disk&) = delete;

  // The content of every file by its path.
  std::map<std::string, std::string> ReadAll() const;
  // After a failure, the next commit must hold these changes again.
  void Commit(const Changes& changes) const;

  std::string FullPath(const std::string& path) const { return files_ + "/" + path; }

 private:
  class Lock {
   public:
    explicit Lock(const std::string& folder);
    ~Lock();

   private:
    int descriptor_;
  };

  void Apply(const Changes& changes) const;
  void Replace(const std::string& fullPath, const std::string& content) const;

  std::string folder_;
  std::string files_;
  std::string journal_;
  Lock lock_;
};

}  // namespace storage
