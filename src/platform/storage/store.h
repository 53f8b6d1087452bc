#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/app.h"
#include "platform/storage/record.h"

namespace storage {

class Disk;
class Writer;

// All save files of a data folder, held in memory. Everything changed between two calls of `Commit` reaches
// the disk together or not at all. As a service of an App it commits at the end of each frame, and game code
// uses it through platform/storage/storage.h.
//
// A damaged file exists, and moves or goes with its folder, but reading or changing its keys throws an
// `Error` that names it. A folder exists while it holds a file.
class Store : public engine::Service {
 public:
  // Throws `Error` when the folder cannot be used or another copy of the game holds it.
  explicit Store(const std::string& dataFolder);
  // Flushes.
  ~Store() override;

  // An empty record when the file is missing.
  const Record& Read(std::string_view path) const;
  // The file's bytes, also those of a damaged one. Throws when it is missing.
  std::string ReadRaw(std::string_view path) const;
  void Set(std::string_view path, std::string_view key, Value value);
  void Erase(std::string_view path, std::string_view key);
  void Write(std::string_view path, const Record& record);

  // For each damaged file below the directory, the error that reading it gives.
  std::vector<std::string> DamageIn(std::string_view directory) const;

  bool FileExists(std::string_view path) const { return files_.contains(path); }
  void DeleteFile(std::string_view path);
  bool DirectoryExists(std::string_view path) const { return !FilesIn(path).empty(); }
  void DeleteDirectory(std::string_view path);
  // Throws when `from` is missing or `to` exists.
  void RenameDirectory(std::string_view from, std::string_view to);

  // Hands the changes to the writer thread and returns at once.
  void Commit();
  // Commits and waits for the disk. False when it failed; the changes are then kept and tried again.
  bool Flush();
  // Why the disk does not take the changes (it is full, say); empty while all is well.
  std::string WriteError() const;

  void EndFrame() override;
  void Pause() override;
  void Quit() override { Pause(); }

 private:
  struct File {
    Record record;
    std::string damage;  // Why it cannot be read, if so.
    std::string damagedBytes;
  };

  void LogWriteError();
  File& Open(std::string_view path);
  std::string ErrorOf(std::string_view path, const File& file) const;
  void ExpectReadable(std::string_view path, const File& file) const;
  void Move(const std::string& from, std::string to);
  void ExpectFreePath(std::string_view path) const;
  std::vector<std::string> FilesIn(std::string_view directory) const;

  std::unique_ptr<Disk> disk_;
  std::unique_ptr<Writer> writer_;
  std::map<std::string, File, std::less<>> files_;
  std::set<std::string, std::less<>> changed_;
  const Record noKeys_;
  std::string loggedError_;
};

// "$XDG_DATA_HOME/hearthline", or "~/.local/share/hearthline".
std::string DefaultDataFolder();

}  // namespace storage
