#pragma once

#include <string>

namespace server {

class Database;

// Adds whatever of content/settings/backend.json the database lacks: status, version, tables, groups and
// charts. What is there already stays as the operator left it.
void AddFirstStartData(Database& database);

// The label under which the sheets that were built with this program are published, and their folder.
std::string BuiltInAssetLabel();
std::string BuiltInAssetFolder();

}  // namespace server
