/*
 * Fills a database from the "backend" settings, and tells under which label and from which folder
 * the built sheets are published. A run adds the status, version and charts only where they are
 * absent, but writes the application's keys and the tables' visibility again each time.
 */
#include "server/first_start.h"

#include "platform/backend/crypto.h"
#include "platform/content/content.h"
#include "server/areas/areas.h"

namespace server {

void AddFirstStartData(Database& database) {
  const json::Value seed = content::Settings("backend");

  const auto addSetting = [&](const char* name, const json::Value& value) {
    database.Execute("INSERT INTO settings VALUES (?, ?) ON CONFLICT DO NOTHING", {name, value});
  };
  // These three go through `DO NOTHING`, so a status or version that has been changed since
  // outlives a restart.
  addSetting(setting::kStatus, "0");
  addSetting(setting::kVersion, seed["latestVersion"]);
  addSetting(setting::kVersionType, "1");

  // The application's keys and who may read a table are the game's to say, so they always follow the file.
  WriteSetting(database, setting::kAppId, seed["appId"].AsText());
  WriteSetting(database, setting::kSignatureKeyHash, backend::Sha256Hex(seed["signatureKey"].AsText()));
  const auto addTables = [&](const json::Value& names, int isPublic) {
    for (const json::Value& name : names.items()) {
      database.Execute("INSERT INTO game_tables VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET is_public = ?",
                       {name, isPublic, isPublic});
    }
  };
  // The private list is written second, so a table named in both lists ends up private.
  addTables(seed["publicTables"], 1);
  addTables(seed["privateTables"], 0);

  for (const auto& [id, definition] : seed["boards"].members()) DefineBoard(database, id, definition);

  for (const std::string& name : seed["groups"].AsTexts()) AddGroup(database, name);
  for (const auto& [id, rows] : seed["charts"].members()) {
    // The chart is looked up first because `WriteChart` would be handed the file's rows even where
    // an operator has set others.
    if (!ReadChart(database, id)) WriteChart(database, id, rows);
  }
}

std::string BuiltInAssetLabel() { return content::Settings("backend")["assetLabel"].AsText(); }
std::string BuiltInAssetFolder() { return content::PathOf("sheets"); }

}  // namespace server
