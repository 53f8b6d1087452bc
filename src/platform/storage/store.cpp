/*
 * Keeps the save files of a data folder in memory and answers reads from there. Changing calls
 * alter files_ and note the path in changed_. Commit turns those paths into whole file contents,
 * or a deletion where the path is gone, and submits them to the Writer as one batch. New paths are
 * checked before a file is created, and damaged files keep their original bytes so that they can
 * still be moved and written out.
 */
#include "platform/storage/store.h"

#include <fmt/core.h>

#include <cstdlib>

#include "platform/storage/disk.h"
#include "platform/storage/storage.h"
#include "platform/storage/writer.h"
#include "platform/text/text.h"

namespace storage {

Store::Store(const std::string& dataFolder) : disk_(std::make_unique<Disk>(dataFolder)) {
  for (auto& [path, bytes] : disk_->ReadAll()) {
    File& file = files_[path];
    try {
      file.record = Record::FromRaw(bytes);
    } catch (const std::runtime_error& error) {
      file.damage = error.what();
      file.damagedBytes = std::move(bytes);
    }
  }
  // No restore brings preferences back, and the game can do without them.
  const std::string preferences(kPreferences);
  // FileExists comes first because files_[...] would create the entry. The move is only noted in
  // changed_ here, and goes to the writer with the first Commit.
  if (FileExists(preferences) && !files_[preferences].damage.empty())
    Move(preferences, preferences + ".damaged");
  writer_ = std::make_unique<Writer>(*disk_);
}

// Commit only submits. The writer is declared after disk_ and so destroyed before it, and makes
// the last attempt while the disk is still there.
Store::~Store() { Commit(); }

const Record& Store::Read(std::string_view path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return noKeys_;
  ExpectReadable(path, found->second);
  return found->second.record;
}

std::string Store::ReadRaw(std::string_view path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) throw Error(fmt::format("there is no save file {}", path));
  const File& file = found->second;
  return file.damage.empty() ? file.record.ToRaw() : file.damagedBytes;
}

void Store::Set(std::string_view path, std::string_view key, Value value) {
  if (Open(path).record.Set(key, std::move(value))) changed_.emplace(path);
}

void Store::Erase(std::string_view path, std::string_view key) {
  // Open would create a missing file, hence the check before it.
  if (FileExists(path) && Open(path).record.Erase(key)) changed_.emplace(path);
}

void Store::Write(std::string_view path, const Record& record) {
  Record& stored = Open(path).record;
  if (stored == record) return;
  stored = record;
  changed_.emplace(path);
}

void Store::DeleteFile(std::string_view path) {
  if (files_.erase(std::string(path)) > 0) changed_.emplace(path);
}

void Store::DeleteDirectory(std::string_view path) {
  // FilesIn returns copies of the paths, so erasing entries does not disturb the loop.
  for (const std::string& file : FilesIn(path)) DeleteFile(file);
}

void Store::RenameDirectory(std::string_view from, std::string_view to) {
  const std::vector<std::string> paths = FilesIn(from);
  if (paths.empty()) throw Error(fmt::format("there is no save folder {}", from));
  // Checked before the first move, so that a refused target leaves every file where it was.
  ExpectFreePath(to);
  // From "A" to "B", the path "A/x" keeps its tail "/x" and becomes "B/x".
  for (const std::string& path : paths) Move(path, std::string(to) + path.substr(from.size()));
}

// The file `from` must exist, since the node that extract returns is used unchecked. Both paths
// are marked, so one commit deletes the old file and writes the new one.
void Store::Move(const std::string& from, std::string to) {
  changed_.insert({from, to});
  files_[std::move(to)] = std::move(files_.extract(from).mapped());
}

std::vector<std::string> Store::DamageIn(std::string_view directory) const {
  std::vector<std::string> errors;
  for (const std::string& path : FilesIn(directory)) {
    if (const File& file = files_.at(path); !file.damage.empty()) errors.push_back(ErrorOf(path, file));
  }
  return errors;
}

void Store::Commit() {
  if (changed_.empty()) return;
  Changes changes;
  for (const std::string& path : changed_) {
    // The state at commit time counts: a file created and deleted since the last commit goes out
    // as a deletion.
    changes[path] = FileExists(path) ? std::optional(ReadRaw(path)) : std::nullopt;
  }
  writer_->Submit(std::move(changes));
  changed_.clear();
}

bool Store::Flush() {
  Commit();
  return writer_->Wait();
}

std::string Store::WriteError() const { return writer_->error(); }

void Store::EndFrame() {
  // This does not wait, so the error logged next is that of the last attempt that has finished.
  Commit();
  LogWriteError();
}

void Store::Pause() {
  Flush();
  LogWriteError();
}

void Store::LogWriteError() {
  const std::string error = WriteError();
  // Logs changes only: a failure that lasts for many frames gives one line, and the return to an
  // empty error gives another.
  if (error == loggedError_) return;
  loggedError_ = error;
  engine::App::Current().Log(error.empty() ? "Saving works again" : "Saving failed: " + error);
}

// The file to be changed; a missing one is created.
Store::File& Store::Open(std::string_view path) {
  if (const auto found = files_.find(path); found != files_.end()) {
    ExpectReadable(path, found->second);
    return found->second;
  }
  ExpectFreePath(path);
  // Marked at once, so that writing an empty record to a new path still creates the file.
  changed_.emplace(path);
  return files_[std::string(path)];
}

std::string Store::ErrorOf(std::string_view path, const File& file) const {
  return fmt::format("the save file {} is damaged: {}", disk_->FullPath(std::string(path)), file.damage);
}

void Store::ExpectReadable(std::string_view path, const File& file) const {
  if (!file.damage.empty()) throw Error(ErrorOf(path, file));
}

// A path that the disk refused would hold up every later commit, so it is refused here.
void Store::ExpectFreePath(std::string_view path) const {
  constexpr std::size_t kLongestName = 255;
  // The length is given because the text holds a zero character, at which a plain literal would
  // end.
  constexpr std::string_view kForbidden("\n\0", 2);
  std::string walked;
  for (const std::string& name : text::Split(path, '/')) {
    if (name.empty() || name == "." || name == ".." || name.size() > kLongestName ||
        name.find_first_of(kForbidden) != name.npos) {
      throw Error(fmt::format("\"{}\" is not a path of the save store", path));
    }
    walked += name;
    // Each leading part is tested, for "A/B/c" first "A", then "A/B", then the whole, because a
    // name cannot be both a file and a folder.
    if (FileExists(walked)) throw Error(fmt::format("{} is a save file", walked));
    walked += '/';
  }
  if (DirectoryExists(path)) throw Error(fmt::format("the save folder {} exists", path));
}

std::vector<std::string> Store::FilesIn(std::string_view directory) const {
  // The slash keeps "AB/x" out of the folder "A". The map is sorted, so the paths with this prefix
  // lie side by side and the loop can stop at the first other one.
  const std::string prefix = std::string(directory) + '/';
  std::vector<std::string> paths;
  for (auto file = files_.lower_bound(prefix); file != files_.end() && file->first.starts_with(prefix);
       ++file) {
    paths.push_back(file->first);
  }
  return paths;
}

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
  if (data != nullptr && *data == '/') return std::string(data) + "/hearthline";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') throw Error("HOME is not set; name a data folder with --data");
  return std::string(home) + "/.local/share/hearthline";
}

}  // namespace storage
