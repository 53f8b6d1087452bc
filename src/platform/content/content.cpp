/*
 * Finds and reads files in the content folder beside the executable, and lays an App's overrides
 * over the settings read from there. Paths are built by PathOf from the program's own location, so
 * the working directory plays no part. Settings builds on ReadJson, which builds on Read, so a
 * read or parse error reaches the caller with the content path in its message.
 */
#include "platform/content/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/app.h"

namespace content {

namespace fs = std::filesystem;

std::string ProgramFolder() {
  // Resolved on the first call and kept for the rest of the process.
  static const std::string folder = fs::read_symlink("/proc/self/exe").parent_path().string();
  return folder;
}

std::string PathOf(std::string_view path) { return fmt::format("{}/content/{}", ProgramFolder(), path); }

bool Exists(std::string_view path) { return fs::exists(PathOf(path)); }

std::string Read(std::string_view path) {
  std::ifstream file(PathOf(path), std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("cannot read content/{}", path));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

json::Value ReadJson(std::string_view path) {
  try {
    return json::Parse(Read(path));
  } catch (const json::Error& error) {
    throw json::Error(fmt::format("content/{}: {}", path, error.what()));
  }
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> names;
  // Passing an error code makes a missing folder an empty range instead of an exception.
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder), missing)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  // The file system lists entries in no particular order.
  std::ranges::sort(names);
  return names;
}

json::Value Settings(std::string_view feature) {
  json::Value values = ReadJson(fmt::format("settings/{}.json", feature));
  engine::App* app = engine::App::CurrentOrNull();
  const SettingOverrides* overrides = app ? app->Find<SettingOverrides>() : nullptr;
  // Overrides work key by key: a file with a=1 and b=2 and an override of b=3 give a=1 and b=3.
  if (const json::Value* keys = overrides ? overrides->features.Find(feature) : nullptr) {
    for (const json::Member& key : keys->members()) values.Set(key.name, key.value);
  }
  return values;
}

void SettingOverrides::Set(std::string_view feature, std::string_view key, json::Value value) {
  // Without this, the Find below would have no object to return for the feature's first key.
  if (!features.Has(feature)) features.Set(feature, json::Object());
  features.Find(feature)->Set(key, std::move(value));
}

}  // namespace content
