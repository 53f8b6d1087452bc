#include "server/local/local_service.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/backend/crypto.h"
#include "platform/backend/federation.h"
#include "platform/content/content.h"
#include "server/areas/areas.h"
#include "server/first_start.h"
#include "server/local/in_process_transport.h"

namespace server {
namespace {

constexpr char kPublishedStamp[] = "built_in_assets_stamp";

// Changes whenever a built sheet does, and costs no reading. Empty when there are none.
std::string StampOfSheets() {
  std::string listing;
  for (const std::string& name : content::List("sheets")) {
    const std::filesystem::path path = std::filesystem::path(BuiltInAssetFolder()) / name;
    listing +=
        fmt::format("{} {} {}\n", name, file_size(path), last_write_time(path).time_since_epoch().count());
  }
  return listing.empty() ? "" : backend::Sha256Hex(listing);
}

bool AsksForCatalog(std::string_view frame) {
  // The call's name comes right after the id; a false match only costs a look at the sheets.
  constexpr std::size_t kHeadBytes = 80;
  return frame.substr(0, kHeadBytes).find(backend::call::kAssetCatalog) != std::string_view::npos;
}

}  // namespace

std::string LocalService::DatabasePath(const std::string& dataFolder) {
  return dataFolder + "/server/hearthline.db";
}

Options LocalService::ForPlay(const std::string& dataFolder) {
  // Its writes wait for the disk, inside a frame. They must: a save file that outlived the account or the row
  // that it names could never be saved to the service again.
  return {.database = DatabasePath(dataFolder), .durability = Durability::Full, .seedNewDatabase = true};
}

Options LocalService::ForTests(const std::string& folder) {
  constexpr UnixMillis kCentury = 36500 * backend::kDay;
  return {.database = DatabasePath(folder),
          .durability = Durability::None,
          .accessTokenLifetime = kCentury,
          .refreshTokenLifetime = kCentury,
          .cheapPasswordHashes = true};
}

LocalService::LocalService(Options options) : service_(WithSettableClock(std::move(options))) {}

Options LocalService::WithSettableClock(Options options) {
  options.clock = [this, base = std::move(options.clock)] { return base() + clockOffset_; };
  return options;
}

std::unique_ptr<backend::Transport> LocalService::Connect(const std::string& dataFolder, Faults* faults) {
  const std::string key = backend::StandInProvider(dataFolder).PublicKey();
  for (const auto type : {backend::FederationType::Google, backend::FederationType::Apple}) {
    service_.options().federationKeys.emplace(NameOf(type), key);
  }
  return std::make_unique<InProcessTransport>(*this, faults);
}

std::string LocalService::Handle(Service::Connection& connection, std::string_view frame) {
  try {
    if (AsksForCatalog(frame)) RepublishChangedSheets();
  } catch (const std::exception& error) {
    return Encode(backend::ServiceFrame{backend::PeekRequestId(frame),
                                        Reply::Failure(status::kServerError, error.what())});
  }
  return service_.Handle(connection, frame);
}

// What an operator has published under the label stays until the built sheets change again.
void LocalService::RepublishChangedSheets() {
  Database& database = service_.database();
  const std::string stamp = StampOfSheets();
  const std::string published = ReadSetting(database, kPublishedStamp);
  if (stamp.empty() || stamp == published) return;
  database.Transaction(Database::Mode::Write, [&] {
    const std::string label = BuiltInAssetLabel();
    if (!published.empty() || !HasAssets(database, label))
      PublishAssets(database, label, BuiltInAssetFolder());
    WriteSetting(database, kPublishedStamp, stamp);
  });
}

}  // namespace server
