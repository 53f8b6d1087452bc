/*
 * Passes reads and changes of save files on to the Store service that the App holds. File and
 * directory paths go through Resolve first, which applies the one Redirection that Redirect sets
 * and EndRedirect empties. Keys and KeyExists build on Read, so they throw for a damaged file just
 * as it does.
 */
#include "platform/storage/storage.h"

#include <fmt/core.h>

#include "platform/storage/store.h"

namespace storage {
namespace {

Store& Files() { return engine::Use<Store>(); }

struct Redirection {
  std::string from, to;
};

std::string Resolve(std::string_view path) {
  const auto& [from, to] = engine::Use<Redirection>();
  // The slash check keeps a redirect to whole names: from "A" to "B", "A/x" becomes "B/x" while
  // "AB/x" stays. Testing path == from first keeps the index inside the path. An empty from means
  // no redirect.
  const bool below = !from.empty() && path.starts_with(from) && (path == from || path[from.size()] == '/');
  return below ? to + std::string(path.substr(from.size())) : std::string(path);
}

}  // namespace

void detail::ThrowUnreadable(std::string_view file, std::string_view key, std::string_view reason) {
  throw Error(fmt::format("cannot load \"{}\" from {}: {}", key, file, reason));
}

const Record& Read(std::string_view file) { return Files().Read(Resolve(file)); }

void Save(std::string_view file, std::string_view key, Value value) {
  Files().Set(Resolve(file), key, std::move(value));
}

bool KeyExists(std::string_view file, std::string_view key) { return Read(file).Find(key) != nullptr; }

void DeleteKey(std::string_view file, std::string_view key) { Files().Erase(Resolve(file), key); }

std::vector<std::string> Keys(std::string_view file) {
  std::vector<std::string> keys;
  for (const Record::Entry& entry : Read(file).entries()) keys.push_back(entry.key);
  return keys;
}

std::string LoadRaw(std::string_view file) { return Files().ReadRaw(Resolve(file)); }

bool FileExists(std::string_view file) { return Files().FileExists(Resolve(file)); }

void DeleteFile(std::string_view file) { Files().DeleteFile(Resolve(file)); }

bool DirectoryExists(std::string_view directory) { return Files().DirectoryExists(Resolve(directory)); }

void DeleteDirectory(std::string_view directory) { Files().DeleteDirectory(Resolve(directory)); }

void RenameDirectory(std::string_view from, std::string_view to) {
  Files().RenameDirectory(Resolve(from), Resolve(to));
}

void Redirect(std::string from, std::string to) {
  engine::Use<Redirection>() = {std::move(from), std::move(to)};
}

void EndRedirect() { Redirect("", ""); }

void CachedFile::Sync() const {
  // The path is resolved now, not when the copy was made, so a redirect set in between decides
  // where it lands.
  if (IsOpen()) Files().Write(Resolve(path_), record_);
}

}  // namespace storage
