/*
 * Loads the text sheets of one asset label and serves them by key. A sheet set is taken over as a
 * whole or not at all, and a failed load asks the app to quit.
 */
#include "game/tables/chart_store.h"

#include "game/shell/localization/localizing_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/sheet_row.h"
#include "platform/backend/asset_catalog.h"
#include "platform/backend/client.h"

namespace game {
namespace {

template <class Step>
void QuitOnError(Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    engine::App::Current().Log(fmt::format("The sheets could not be loaded: {}", error.what()));
    engine::App::Current().RequestQuit();
    LogManager::InsertException(error);
  }
}

}  // namespace

ChartStore::ChartStore() : chartLabel(backend::AssetCatalog::SheetLabel()) {}

void ChartStore::ChartLoad() {
  QuitOnError([this] {
    // The callback has its own `QuitOnError`, since the outer one covers it only while `LoadTexts`
    // is still running.
    backend::Client::instance().assets().LoadTexts(
        chartLabel, this, [this](auto assets) { QuitOnError([&] { Complete(std::move(assets)); }); });
  });
}

void ChartStore::Complete(std::optional<std::vector<backend::TextAsset>> assets) {
  if (!assets) throw SheetError("the assets of the label " + chartLabel + " are not available");
  // Filled apart, so an exception midway leaves `charts` as it was.
  decltype(charts) loaded;
  for (backend::TextAsset& asset : *assets) {
    // A sheet named Item is stored as "DB/Item", and `Text` expects that full key.
    const bool isNew = loaded.emplace("DB/" + asset.name, std::move(asset.text)).second;
    if (!isNew) throw SheetError("two sheets are named " + asset.name);
  }
  charts = std::move(loaded);
  chartSuccess = true;
  LocalizingManager::instance().ReadServerString();
}

const std::string& ChartStore::Text(std::string_view key) const {
  const auto found = charts.find(key);
  if (found == charts.end()) throw SheetError(fmt::format("{}: there is no such sheet", key));
  // The reference points into `charts` and ends when a new load replaces them.
  return found->second;
}

}  // namespace game
