#pragma once

#include <cstdint>

#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace backend {
struct DownloadProgress;
}

namespace game {

// Fetches the sheets and texts that the device lacks, once the player agrees. It lasts for the run.
class AssetDownloadManager : public engine::Manager<AssetDownloadManager> {
 public:
  AssetDownloadManager();

  // Opens the dialog when anything is missing. Otherwise the login scene goes on at once.
  void ResourcesCheck();
  void ResourcesDownload();
  // During play: looks for newly published assets, and says nothing when there are none.
  void RuntimeResourcesCheck();

  // In bytes.
  std::int64_t downloadSize = 0;
  const std::string DownloadLabel;

 private:
  void OnDownloaded(bool succeeded);
  // There is no playing without the assets, so in the login scene this quits.
  void Decline();
  // During play the question closes as its later button does, and the download itself runs to its end.
  void BackKey();
  void Open();
  void Close();
  engine::Routine PercentRefresh(std::shared_ptr<const backend::DownloadProgress> progress);

  ui::Canvas canvas{"download", 70};
  PopupController_Blur resourcesDownload{canvas, "download", "login/Download.qml"};
  ui::Panel downloadCheck{resourcesDownload, "downloadCheck"};
  ui::Text t_UpdateSize{downloadCheck, "t_UpdateSize"};
  ui::Button okButton{downloadCheck, "ok", [this] { ResourcesDownload(); }};
  ui::Button cancelButton{downloadCheck, "cancel", [this] { Decline(); }};
  ui::Text t_Cancel{cancelButton, "label"};
  ui::Panel progressPopup{resourcesDownload, "progressPopup", ui::kHidden};
  ui::Image progressBar{progressPopup, "progressBar"};
  ui::Text t_Size{progressPopup, "t_Size"};
  ui::Text t_Progress{progressPopup, "t_Progress"};
};

}  // namespace game
