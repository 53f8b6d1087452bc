/*
 * Stores a label's assets as files named by their SHA-256, and checks that hash both on writing
 * and on reading. A damaged file therefore looks the same as a missing one.
 */
#include "platform/backend/asset_store.h"

#include <algorithm>
#include <filesystem>

#include "platform/backend/crypto.h"
#include "platform/backend/private_file.h"

namespace backend {

// The label is turned into hex so that none of its characters can act as part of a path.
AssetStore::AssetStore(const std::string& dataFolder, std::string_view label)
    : folder_(dataFolder + "/assets/" + ToHex(label)) {}

std::string AssetStore::PathOf(const AssetEntry& asset) const {
  // The hash becomes a file name, so it must be plain hex of the right length.
  if (!IsHex(asset.sha256, kSha256HexLength)) throw std::runtime_error("the catalog holds a malformed hash");
  return folder_ + "/" + asset.sha256;
}

std::optional<std::string> AssetStore::Read(const AssetEntry& asset) const {
  // An empty asset needs no download.
  std::string content = ReadFileIfPresent(PathOf(asset)).value_or("");
  if (Sha256Hex(content) != asset.sha256) return std::nullopt;
  return content;
}

void AssetStore::Write(const AssetEntry& asset, std::string_view content) const {
  if (Sha256Hex(content) != asset.sha256) throw std::runtime_error(asset.name + " arrived damaged");
  // A file that a power cut spoils fails its check, and is fetched again.
  WritePrivateFile(PathOf(asset), content, Flush::No);
}

void AssetStore::DeleteAllBut(const std::vector<AssetEntry>& assets) const {
  // Cleaning up is optional: a folder that cannot be opened counts as empty, and a file that
  // cannot be removed stays.
  std::error_code ignored;
  for (const auto& file : std::filesystem::directory_iterator(folder_, ignored)) {
    const std::string name = file.path().filename();
    if (std::ranges::find(assets, name, &AssetEntry::sha256) == assets.end())
      std::filesystem::remove(file, ignored);
  }
}

}  // namespace backend
