/*
 * Measures which labelled assets are missing, asks the player, downloads them and then loads the
 * charts. The same path serves the login scene and running play, and whether LoginManager::find()
 * returns a manager tells the two apart. At login it ends in Login(), during play in a toast and a
 * call to SettingManager if there is one. downloadSize links the steps: while it is above zero, a
 * download is still owed.
 */
#include "game/shell/login/asset_download_manager.h"

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/login/login_manager.h"
#include "game/shell/settings/setting_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "platform/backend/asset_catalog.h"
#include "platform/backend/client.h"
#include "platform/text/number.h"

namespace game {
namespace {

backend::AssetCatalog& Catalog() { return backend::Client::instance().assets(); }

// A megabyte is 1,048,576 bytes here, so 1,572,864 bytes read as 1.50.
std::string Megabytes(std::int64_t bytes) { return text::Fixed(static_cast<double>(bytes) / (1 << 20), 2); }

void ReportFailure() {
  // The status line exists only in the login scene, while the toast appears in both cases.
  if (LoginManager* login = LoginManager::find()) login->SetStatus("Login_52");
  Toast("Login_52");
}

}  // namespace

AssetDownloadManager::AssetDownloadManager() : DownloadLabel(backend::AssetCatalog::SheetLabel()) {
  progressBar.fill = 0;
}

void AssetDownloadManager::ResourcesCheck() {
  downloadSize = 0;
  Catalog().GetDownloadSize(DownloadLabel, this, [this](std::optional<std::int64_t> size) {
    if (!size) return ReportFailure();
    LoginManager* login = LoginManager::find();
    downloadSize = *size;
    t_UpdateSize.text = Localize("Login_51", Megabytes(downloadSize));
    // The label has to match Decline, which quits at login and merely closes during play.
    t_Cancel.text = Localize(login ? "Save_Quit" : "Login_Later");
    Debug::Log(Megabytes(downloadSize) + " MB");
    if (downloadSize > 0) return Open();
    // During play nothing waits for this answer, so a size of zero ends here.
    if (!login) return;
    DataManager::instance().ChartLoad();
    login->Login();
  });
}

void AssetDownloadManager::ResourcesDownload() {
  downloadCheck.Hide();
  progressPopup.Show();
  // Download is called at once; the routine only watches the progress object and shares its
  // ownership, so the object outlives the loop.
  Start(PercentRefresh(
      Catalog().Download(DownloadLabel, this, [this](bool succeeded) { OnDownloaded(succeeded); })));
}

engine::Routine AssetDownloadManager::PercentRefresh(
    std::shared_ptr<const backend::DownloadProgress> progress) {
  while (!progress->done) {
    // A fraction of 0 leaves the texts and the bar as they are; 0.256 shows as 25.60%.
    if (const double fraction = progress->fraction(); fraction > 0) {
      t_Size.text =
          fmt::format("{} MB / {} MB", Megabytes(progress->downloadedBytes), Megabytes(downloadSize));
      t_Progress.text = text::Fixed(fraction * 100, 2) + "%";
      progressBar.fill = static_cast<float>(fraction);
    }
    co_await engine::NextFrame();
  }
}

void AssetDownloadManager::OnDownloaded(bool succeeded) {
  Close();
  // The panels are switched back before the result is looked at, so the next opening starts with
  // the question, also after a failure.
  progressPopup.Hide();
  downloadCheck.Show();
  if (!succeeded) return ReportFailure();

  // Cleared on success only. After a failure the size stays, and RuntimeResourcesCheck asks again.
  downloadSize = 0;
  Debug::Log("다운로드 완료!");
  DataManager::instance().ChartLoad();
  if (LoginManager* login = LoginManager::find()) {
    login->Login();
    return Toast("Login_53");
  }
  Toast("Login_54");
  if (SettingManager* settings = SettingManager::find()) settings->CharacterSelectScene(true);
}

void AssetDownloadManager::Decline() {
  LoginManager::find() ? engine::App::Current().RequestQuit() : Close();
}

void AssetDownloadManager::BackKey() {
  // While the progress shows, the key does nothing.
  if (!progressPopup.active()) Decline();
}

// The login scene has no back key.
void AssetDownloadManager::Open() {
  // The test of on keeps a second opening from pushing the handler twice.
  if (!LoginManager::find() && !resourcesDownload.on)
    BackStack::PushBackStack(this, &AssetDownloadManager::BackKey);
  resourcesDownload.Open();
}

void AssetDownloadManager::Close() {
  BackStack::NormalPopBackStack(this, &AssetDownloadManager::BackKey);
  resourcesDownload.Close();
}

void AssetDownloadManager::RuntimeResourcesCheck() {
  Catalog().CheckForCatalogUpdates(this, [this](std::optional<std::vector<std::string>> changed) {
    // A failed look-up stays silent, as play can go on without it.
    if (!changed) return;
    if (changed->empty()) {
      // A download that was put off, or failed, is still owed.
      if (downloadSize > 0) ResourcesCheck();
      return;
    }
    // The size is asked for only once the new catalogs are in.
    Catalog().UpdateCatalogs(this, [this](bool updated) {
      if (updated) ResourcesCheck();
    });
  });
}

}  // namespace game
