#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// What a label's catalog says of one asset.
struct AssetEntry {
  std::string name;
  std::string sha256;
  std::int64_t size;

  bool operator==(const AssetEntry&) const = default;
};

// The downloaded assets of one label. A file is named by the hash of its content, never by the asset's name,
// so nothing that a server sends can lead outside the folder.
class AssetStore {
 public:
  AssetStore(const std::string& dataFolder, std::string_view label);

  // Empty when it is missing or damaged.
  std::optional<std::string> Read(const AssetEntry& asset) const;
  // Throws when the content is not what the catalog promised.
  void Write(const AssetEntry& asset, std::string_view content) const;
  void DeleteAllBut(const std::vector<AssetEntry>& assets) const;

 private:
  std::string PathOf(const AssetEntry& asset) const;

  std::string folder_;
};

}  // namespace backend
