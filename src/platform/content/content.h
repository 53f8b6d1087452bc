#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/value.h"

// The content that is built into the game: the folder "content" beside the running program. Paths are
// relative to it.
namespace content {

// The folder that holds the running program.
std::string ProgramFolder();
std::string PathOf(std::string_view path);

bool Exists(std::string_view path);
// Throws an error that names the file when it cannot be read.
std::string Read(std::string_view path);
json::Value ReadJson(std::string_view path);
// The names of the files in `folder`, sorted; none when the folder is missing.
std::vector<std::string> List(std::string_view folder);

// The scene values of one feature: content/settings/<feature>.json, with the current App's overrides.
json::Value Settings(std::string_view feature);

// Keys that take the place of those of the settings files for one App's run, once it holds this
// (`engine::App::Provide`): how a test gives an address that the shipped files leave empty, for instance.
struct SettingOverrides {
  void Set(std::string_view feature, std::string_view key, json::Value value);

  // Feature name to an object of the keys it replaces.
  json::Value features = json::Object();
};

}  // namespace content
