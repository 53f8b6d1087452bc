/*
 * Publishes the files of a folder under a label and serves them in Base64 pieces. A row of
 * `assets` ties a label and name to the SHA-256 of the content, and `asset_chunks` keeps the
 * content by that hash, so equal files are stored once. A reader takes the hashes from Catalog and
 * then asks Chunk for places from 0 on.
 */
#include <filesystem>
#include <limits>
#include <map>

#include "platform/backend/crypto.h"
#include "platform/backend/private_file.h"
#include "server/areas/areas.h"

namespace server {
namespace {

Reply Catalog(Call& call) {
  json::Value assets = json::Array();
  for (const Database::Row& asset :
       call.database.Query("SELECT name, sha256, size FROM assets WHERE label = ? ORDER BY name",
                           {call.args.Text("label")})) {
    // The size counts the file's own bytes, not their Base64 text.
    assets.Append(json::Object({{"name", asset[0]}, {"sha256", asset[1]}, {"size", asset[2]}}));
  }
  if (assets.size() == 0) throw Refusal(status::kNotFound, "nothing is published under that label");
  return Ok(json::Object({{"assets", assets}}));
}

Reply Chunk(Call& call) {
  json::Value content = call.database.QueryValue(
      "SELECT content FROM asset_chunks WHERE sha256 = ? AND place = ?",
      {call.args.Text("sha256"), call.args.Int("place", 0, std::numeric_limits<int>::max())});
  // Also the answer for a place past the last chunk, and for an empty file, which has no chunks.
  if (content.IsNull()) throw Refusal(status::kNotFound, "no such asset");
  return Ok(json::Object({{"data", std::move(content)}}));
}

void StoreChunks(Database& database, const std::string& sha256, std::string_view content) {
  // Chunk 0 stands for the whole content: a file already stored, under whichever label, is not
  // written again.
  if (database.QueryRow("SELECT 1 FROM asset_chunks WHERE sha256 = ? AND place = 0", {sha256})) return;
  // With chunks of 4 bytes, 10 bytes would fill places 0, 1 and 2 with 4, 4 and 2. Each is encoded
  // by itself and can be decoded alone.
  for (std::size_t place = 0; place * backend::kAssetChunkBytes < content.size(); ++place) {
    const std::string_view chunk =
        content.substr(place * backend::kAssetChunkBytes, backend::kAssetChunkBytes);
    database.Execute("INSERT INTO asset_chunks VALUES (?, ?, ?)", {sha256, place, backend::ToBase64(chunk)});
  }
}

// Asset name -> path.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().stem();
    if (!entry.is_regular_file() || name.starts_with('.')) continue;
    // The extension is dropped, so a.png and a.jpg clash.
    if (!files.emplace(name, entry.path()).second) throw std::runtime_error("two files are named " + name);
  }
  if (files.empty()) throw std::runtime_error(folder + " holds no files");
  return files;
}

}  // namespace

void AddAssetRoutes(Routes& routes) {
  using enum Route::Access;
  using enum Route::Effect;
  routes[backend::call::kAssetCatalog] = {Anyone, Reads, Catalog};
  routes[backend::call::kAssetChunk] = {Anyone, Reads, Chunk};
}

bool HasAssets(Database& database, const std::string& label) {
  return database.QueryRow("SELECT 1 FROM assets WHERE label = ? LIMIT 1", {label}).has_value();
}

int PublishAssets(Database& database, const std::string& label, const std::string& folder) {
  // Listed before the delete, so that a bad folder throws while the label's rows are untouched.
  const std::map<std::string, std::string> files = FilesOf(folder);
  database.Execute("DELETE FROM assets WHERE label = ?", {label});
  for (const auto& [name, path] : files) {
    const std::string content = backend::ReadFileIfPresent(path).value();
    const std::string sha256 = backend::Sha256Hex(content);
    database.Execute("INSERT INTO assets VALUES (?, ?, ?, ?)", {label, name, sha256, content.size()});
    StoreChunks(database, sha256, content);
  }
  // Comes last, so that chunks of unchanged files survive the replacement, as do those that
  // another label uses.
  database.Execute("DELETE FROM asset_chunks WHERE sha256 NOT IN (SELECT sha256 FROM assets)");
  return static_cast<int>(files.size());
}

}  // namespace server
