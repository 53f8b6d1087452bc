#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/record.h"

// Typed save files of the running App. All that one frame saves reaches the disk together or not at all.
//
//   storage::Save(file, "Level", level);
//   int level = storage::Load(file, "Level", 1);                 // The fallback gives the type.
//   auto gold = storage::Load<std::int64_t>(file, "Gold", 0);
//   auto name = storage::Load<std::string>(file, "Nickname");    // Throws when the key is missing.
//
// Values are int, std::int64_t, bool, float, double, text, enumerators and text::DateTime. A file is a
// relative path such as "LocalData/Family", and is created by its first write. Whatever touches the keys of a
// damaged file throws `Error`.
namespace storage {

// The file of the device preferences, which belong to no account.
inline constexpr std::string_view kPreferences = "Preferences";

// All keys of a file, in order; none when it is missing. Valid until the file is next changed.
const Record& Read(std::string_view file);

namespace detail {

[[noreturn]] void ThrowUnreadable(std::string_view file, std::string_view key, std::string_view reason);

template <class T>
T Convert(const Value* value, std::string_view file, std::string_view key) {
  if (value == nullptr) ThrowUnreadable(file, key, "the key is missing");
  try {
    return value->As<T>();
  } catch (const std::runtime_error& error) {
    ThrowUnreadable(file, key, error.what());
  }
}

}  // namespace detail

void Save(std::string_view file, std::string_view key, Value value);

template <class T>
T Load(std::string_view file, std::string_view key) {
  return detail::Convert<T>(Read(file).Find(key), file, key);
}

template <class T>
Loaded<T> Load(std::string_view file, std::string_view key, T fallback) {
  const Value* value = Read(file).Find(key);
  return value ? detail::Convert<Loaded<T>>(value, file, key) : Loaded<T>(std::move(fallback));
}

bool KeyExists(std::string_view file, std::string_view key);
void DeleteKey(std::string_view file, std::string_view key);
std::vector<std::string> Keys(std::string_view file);
// The text of the whole file, as `Record::ToRaw` gives it. Throws when the file is missing.
std::string LoadRaw(std::string_view file);

bool FileExists(std::string_view file);
void DeleteFile(std::string_view file);
// A directory exists while it holds a file.
bool DirectoryExists(std::string_view directory);
void DeleteDirectory(std::string_view directory);
// Throws when `from` is missing or `to` exists.
void RenameDirectory(std::string_view from, std::string_view to);

// Until `EndRedirect`, all functions of this header take the paths below `from` to mean the same ones below
// `to`. A game that is running can so go on with its files after they were moved aside. The `Store` itself is
// not affected.
void Redirect(std::string from, std::string to);
void EndRedirect();

// A private copy of a file. It takes changes in memory only, and `Sync` writes it back whole, over whatever
// was saved to the file by other means meanwhile.
class CachedFile {
 public:
  // A closed copy: it has no keys, and syncing it does nothing.
  CachedFile() = default;
  explicit CachedFile(std::string path) : path_(std::move(path)), record_(Read(path_)) {}

  const std::string& path() const { return path_; }
  bool IsOpen() const { return !path_.empty(); }

  void Save(std::string_view key, Value value) { record_.Set(key, std::move(value)); }
  template <class T>
  T Load(std::string_view key) const {
    return detail::Convert<T>(record_.Find(key), path_, key);
  }
  template <class T>
  Loaded<T> Load(std::string_view key, T fallback) const {
    return KeyExists(key) ? Load<Loaded<T>>(key) : Loaded<T>(std::move(fallback));
  }
  bool KeyExists(std::string_view key) const { return record_.Find(key) != nullptr; }
  void DeleteKey(std::string_view key) { record_.Erase(key); }

  void Sync() const;

 private:
  std::string path_;
  Record record_;
};

}  // namespace storage
