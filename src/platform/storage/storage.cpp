#include "platform/storage/storage.h"

#include <fmt/core.h>

#include "platform/storage/store.h"

namespace storage {
namespace {

Store& Files() { return engine::Use<Store>(); }

}  // namespace

void detail::ThrowUnreadable(std::string_view file, std::string_view key, std::string_view reason) {
  throw Error(fmt::format("cannot load \"{}\" from {}: {}", key, file, reason));
}

const Record& Read(std::string_view file) { return Files().Read(file); }

void Save(std::string_view file, std::string_view key, Value value) {
  Files().Set(file, key, std::move(value));
}

bool KeyExists(std::string_view file, std::string_view key) { return Read(file).Find(key) != nullptr; }

void DeleteKey(std::string_view file, std::string_view key) { Files().Erase(file, key); }

std::vector<std::string> Keys(std::string_view file) {
  std::vector<std::string> keys;
  for (const Record::Entry& entry : Read(file).entries()) keys.push_back(entry.key);
  return keys;
}

std::string LoadRaw(std::string_view file) { return Files().ReadRaw(file); }

bool FileExists(std::string_view file) { return Files().FileExists(file); }

void DeleteFile(std::string_view file) { Files().DeleteFile(file); }

bool DirectoryExists(std::string_view directory) { return Files().DirectoryExists(directory); }

void DeleteDirectory(std::string_view directory) { Files().DeleteDirectory(directory); }

void RenameDirectory(std::string_view from, std::string_view to) { Files().RenameDirectory(from, to); }

void CachedFile::Sync() const {
  if (IsOpen()) Files().Write(path_, record_);
}

}  // namespace storage
