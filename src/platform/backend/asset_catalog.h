#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/asset_store.h"
#include "platform/backend/pending_reply.h"

namespace backend {

class Client;

struct TextAsset {
  // The file's name without its extension.
  std::string name;
  std::string text;
};

struct DownloadProgress {
  std::int64_t downloadedBytes = 0;
  std::int64_t totalBytes = 0;
  bool done = false;

  // 0 to 1.
  double fraction() const {
    return totalBytes > 0 ? static_cast<double>(downloadedBytes) / totalBytes : done;
  }
};

// The assets that the service publishes by label, and their copies in the data folder; reached as
// `Client::instance().assets()`. A label's catalog is fetched on first use and kept until `UpdateCatalogs`.
// Each operation completes at the start of a later frame, with an empty result or `false` when it failed, and
// releases itself.
class AssetCatalog {
 public:
  template <class Result>
  using Completion = std::function<void(Result)>;

  AssetCatalog(Client& client, std::string dataFolder);

  // The label of the game's sheets, from content/settings/backend.json.
  static std::string SheetLabel();

  // The bytes that are missing, damaged or out of date on this device.
  void GetDownloadSize(const std::string& label, CallbackOwner owner,
                       Completion<std::optional<std::int64_t>> done);
  // Fetches those, and checks each by its SHA-256. What arrived before a failure is kept.
  std::shared_ptr<const DownloadProgress> Download(const std::string& label, CallbackOwner owner,
                                                   Completion<bool> done);
  // All of the label's assets, by name. What is missing is downloaded first.
  void LoadTexts(const std::string& label, CallbackOwner owner,
                 Completion<std::optional<std::vector<TextAsset>>> done);

  // The labels in use whose catalogs have changed on the service.
  void CheckForCatalogUpdates(CallbackOwner owner, Completion<std::optional<std::vector<std::string>>> done);
  // Takes the catalogs that the last check found.
  void UpdateCatalogs(CallbackOwner owner, Completion<bool> done);

 private:
  friend class Client;
  using Catalog = std::vector<AssetEntry>;
  struct Transfer;

  void FetchCatalog(const std::string& label, Completion<std::optional<Catalog>> next);
  // Finds what the device has and lacks of the label. Goes on with null when that fails.
  void Survey(const std::string& label, Completion<std::shared_ptr<Transfer>> next);
  void FetchMissing(const std::shared_ptr<Transfer>& transfer, Completion<bool> next);
  void CheckLabels(std::vector<std::string> labels, Completion<bool> next);
  template <class Result>
  void Complete(CallbackOwner owner, Completion<Result> done, std::type_identity_t<Result> result);
  void RunCompletions();
  bool IsIdle() const { return completions_.empty(); }

  Client& client_;
  std::string dataFolder_;
  engine::Owner requests_;
  std::map<std::string, Catalog> catalogs_;
  std::map<std::string, Catalog> changedCatalogs_;
  std::vector<std::function<void()>> completions_;
};

}  // namespace backend
