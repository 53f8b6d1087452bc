/*
 * Keeps the device's copy of each label's assets in step with the service. Operations on a label
 * start with Survey, which fetches the catalog if it is not yet known and sorts the assets into
 * present and missing; FetchMissing then asks for the missing ones chunk by chunk. A shared
 * Transfer carries the state from one reply to the next and lives as long as a callback holds it.
 * Results go through Complete into a queue that RunCompletions empties, so a caller's callback
 * never runs inside the call that started the operation.
 */
#include "platform/backend/asset_catalog.h"

#include <fmt/core.h>

#include <deque>

#include "platform/backend/client.h"
#include "platform/backend/crypto.h"
#include "platform/content/content.h"

namespace backend {
namespace {

constexpr std::int64_t kMaxAssetBytes = 1 << 30;

// Runs one stage of an operation. A failure is told to the console; the operation's callback hears only that
// it failed.
bool Succeeds(const std::function<void()>& stage) {
  try {
    stage();
    return true;
  } catch (const std::exception& error) {
    engine::App::Current().Log(fmt::format("Asset catalog: {}", error.what()));
    return false;
  }
}

// Turns a refused reply into an exception, so it belongs inside a stage run by Succeeds. The
// result refers into the reply and must not outlive it.
const json::Value& BodyOf(const Reply& reply) {
  if (!reply.IsSuccess()) throw std::runtime_error(fmt::format("{} {}", reply.status, reply.message));
  return reply.body;
}

}  // namespace

// One label on its way to the device.
struct AssetCatalog::Transfer {
  // Survey fills the store and the catalog by position, so these two must stay first and in this
  // order.
  AssetStore store;
  Catalog catalog;
  // By name.
  std::map<std::string, std::string> present;
  // The front one is being fetched; it leaves the queue only once it is stored.
  std::deque<AssetEntry> missing;
  // What has arrived of the first missing asset.
  std::string partial;
  std::shared_ptr<DownloadProgress> progress = std::make_shared<DownloadProgress>();

  // Each chunk must be full except an asset's last: one of two and a half chunks arrives as full,
  // full, half. Data that cannot be decoded counts as empty and so fails the size check while
  // bytes are still due.
  void Append(const json::Value& chunk) {
    const AssetEntry& asset = missing.front();
    const std::string data = FromBase64(chunk["data"].AsText()).value_or("");
    if (data.size() != std::min<std::size_t>(kAssetChunkBytes, asset.size - partial.size())) {
      throw std::runtime_error(asset.name + " arrived damaged");
    }
    partial += data;
    progress->downloadedBytes += std::ssize(data);
    if (std::ssize(partial) < asset.size) return;
    // Write throws when the hash is wrong, so `present` receives verified content only. `asset`
    // refers to the front of the queue, hence the pop comes last.
    store.Write(asset, partial);
    present[asset.name] = std::exchange(partial, "");
    missing.pop_front();
  }
};

AssetCatalog::AssetCatalog(Client& client, std::string dataFolder)
    : client_(client), dataFolder_(std::move(dataFolder)) {}

std::string AssetCatalog::SheetLabel() { return content::Settings("backend")["assetLabel"].AsText(); }

// Result is deduced from `done` alone, which lets callers pass std::nullopt or a plain value.
template <class Result>
void AssetCatalog::Complete(CallbackOwner owner, Completion<Result> done,
                            std::type_identity_t<Result> result) {
  completions_.push_back([owner, done = std::move(done), result = std::move(result)]() mutable {
    // The owner is tested when the completion runs, not when it is queued, because it may have
    // gone in between.
    if (owner && done) done(std::move(result));
  });
}

void AssetCatalog::RunCompletions() {
  // The list is taken out first, because a completion may start another operation and add to it.
  // Such additions wait for the next run.
  for (const auto& completion : std::exchange(completions_, {})) engine::Guard(completion);
}

void AssetCatalog::GetDownloadSize(const std::string& label, CallbackOwner owner,
                                   Completion<std::optional<std::int64_t>> done) {
  Survey(label, [=, this](std::shared_ptr<Transfer> transfer) {
    Complete(owner, done, transfer ? std::optional(transfer->progress->totalBytes) : std::nullopt);
  });
}

std::shared_ptr<const DownloadProgress> AssetCatalog::Download(const std::string& label, CallbackOwner owner,
                                                               Completion<bool> done) {
  // The caller gets this object before the survey may have finished. The survey's totals are
  // therefore copied into it, and the transfer is switched over to it so that Append counts where
  // the caller looks.
  const auto progress = std::make_shared<DownloadProgress>();
  const auto finish = [=, this](bool succeeded) {
    progress->done = true;
    Complete(owner, done, succeeded);
  };
  Survey(label, [=, this](std::shared_ptr<Transfer> transfer) {
    if (!transfer) return finish(false);
    *progress = *std::exchange(transfer->progress, progress);
    FetchMissing(transfer, finish);
  });
  return progress;
}

void AssetCatalog::LoadTexts(const std::string& label, CallbackOwner owner,
                             Completion<std::optional<std::vector<TextAsset>>> done) {
  Survey(label, [=, this](std::shared_ptr<Transfer> transfer) {
    if (!transfer) return Complete(owner, done, std::nullopt);
    FetchMissing(transfer, [=, this](bool succeeded) {
      if (!succeeded) return Complete(owner, done, std::nullopt);
      std::vector<TextAsset> texts;
      // The texts can be moved out because nothing reads the transfer afterwards. The map yields
      // them sorted by name.
      for (auto& [name, text] : transfer->present) texts.push_back({name, std::move(text)});
      Complete(owner, done, std::move(texts));
    });
  });
}

void AssetCatalog::CheckForCatalogUpdates(CallbackOwner owner,
                                          Completion<std::optional<std::vector<std::string>>> done) {
  const auto labelsOf = [](const std::map<std::string, Catalog>& catalogs) {
    std::vector<std::string> labels;
    for (const auto& [label, catalog] : catalogs) labels.push_back(label);
    return labels;
  };
  // Drops what an earlier check found, so that only this check's changes are reported and taken.
  changedCatalogs_.clear();
  CheckLabels(labelsOf(catalogs_), [=, this](bool succeeded) {
    Complete(owner, done, succeeded ? std::optional(labelsOf(changedCatalogs_)) : std::nullopt);
  });
}

// Checks one label per request, from the back of the list, and stops at the first failure.
void AssetCatalog::CheckLabels(std::vector<std::string> labels, Completion<bool> next) {
  if (labels.empty()) return next(true);
  const std::string label = labels.back();
  labels.pop_back();
  FetchCatalog(label, [=, this](std::optional<Catalog> catalog) {
    if (!catalog) return next(false);
    // The label is sure to be found: the list was made from catalogs_, and entries are never
    // removed from it.
    if (*catalog != catalogs_.at(label)) changedCatalogs_[label] = std::move(*catalog);
    CheckLabels(labels, next);
  });
}

// Changes only the catalogs in memory. The files follow at the next Download or LoadTexts of the
// label.
void AssetCatalog::UpdateCatalogs(CallbackOwner owner, Completion<bool> done) {
  for (auto& [label, catalog] : std::exchange(changedCatalogs_, {})) catalogs_[label] = std::move(catalog);
  Complete(owner, std::move(done), true);
}

void AssetCatalog::FetchCatalog(const std::string& label, Completion<std::optional<Catalog>> next) {
  client_.Send({call::kAssetCatalog, json::Object({{"label", label}})}, requests_,
               [next](const Reply& reply) {
                 Catalog catalog;
                 const bool succeeded = Succeeds([&] {
                   for (const json::Value& asset : BodyOf(reply)["assets"].items()) {
                     const std::int64_t size = asset["size"].AsLong();
                     // One bad entry rejects the whole catalog. The limit is 1 GiB, or 1073741824
                     // bytes.
                     if (size < 0 || size > kMaxAssetBytes)
                       throw std::runtime_error("the catalog holds an impossible size");
                     catalog.push_back({asset["name"].AsText(), asset["sha256"].AsText(), size});
                   }
                 });
                 // Called outside the guarded stage, so that an error in the steps that follow is
                 // not taken for a failed fetch.
                 next(succeeded ? std::optional(std::move(catalog)) : std::nullopt);
               });
}

void AssetCatalog::Survey(const std::string& label, Completion<std::shared_ptr<Transfer>> next) {
  if (!catalogs_.contains(label)) {
    return FetchCatalog(label, [=, this](std::optional<Catalog> catalog) {
      if (!catalog) return next(nullptr);
      catalogs_[label] = std::move(*catalog);
      // The catalog is now known, so this second call goes straight on to the files.
      Survey(label, next);
    });
  }
  // The transfer works on its own copy of the catalog, so UpdateCatalogs cannot change it midway.
  const auto transfer = std::make_shared<Transfer>(Transfer{{dataFolder_, label}, catalogs_[label]});
  const bool succeeded = Succeeds([&] {
    for (const AssetEntry& asset : transfer->catalog) {
      if (std::optional<std::string> content = transfer->store.Read(asset)) {
        transfer->present[asset.name] = std::move(*content);
      } else {
        transfer->missing.push_back(asset);
        transfer->progress->totalBytes += asset.size;
      }
    }
  });
  next(succeeded ? transfer : nullptr);
}

void AssetCatalog::FetchMissing(const std::shared_ptr<Transfer>& transfer, Completion<bool> next) {
  if (transfer->missing.empty()) {
    // Old files go only once everything new is stored, so a failed download does not remove them.
    transfer->store.DeleteAllBut(transfer->catalog);
    return next(true);
  }
  // The place is a chunk index. `partial` holds whole chunks only, so after two of them it is 2,
  // and it is 0 for a new asset.
  const json::Value chunk = json::Object(
      {{"sha256", transfer->missing.front().sha256}, {"place", transfer->partial.size() / kAssetChunkBytes}});
  client_.Send({call::kAssetChunk, chunk}, requests_, [=, this](const Reply& reply) {
    if (!Succeeds([&] { transfer->Append(BodyOf(reply)); })) return next(false);
    FetchMissing(transfer, next);
  });
}

}  // namespace backend
