/*
 * Fills the object that StartGame places under the persistent root with managers that outlive the
 * loaded scenes. Each manager is a named child, and the order of the calls is the order in which
 * the managers start, so moving a line changes what a manager finds ready. Scene code reaches them
 * through `instance()`, which is why they are set up before the first scene is asked for.
 */
#include "game/save/data_manager.h"
#include "game/save/log_console.h"
#include "game/save/send_queue_mgr.h"
#include "game/save/server_notice.h"
#include "game/save/server_restore.h"
#include "game/scenes/scenes.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/loading/loading_scene_manager.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/shell/login/asset_download_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/push/permission_manager.h"
#include "game/shell/push/push_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/shell/settings/audio_volume_manager.h"
#include "game/tables/chart_store.h"
#include "platform/engine/object.h"

namespace game {

void BuildRunWideObjects(engine::Object& root) {
  // Saves and the server.
  root.AddChildWith<SendQueueMgr>("SendQueueMgr");
  // Needed before a scene is built: BuildTutorialScene and GameSystem::OnCreated read its save
  // file names.
  root.AddChildWith<DataManager>("DataManager");
  root.AddChildWith<ServerTimeManager>("ServerTimeManager");
  root.AddChildWith<ServerRestore>("ServerRestore");
  root.AddChildWith<ServerNotice>("ServerNotice");
  root.AddChildWith<LogConsole>("LogConsole");

  // Texts.
  root.AddChildWith<LocalizingManager>("LocalizingManager");
  root.AddChildWith<ChartStore>("ChartStore");

  // What serves both the login road and the game.
  root.AddChildWith<AssetDownloadManager>("AssetDownloadManager");
  root.AddChildWith<PushManager>("PushManager");
  root.AddChildWith<PermissionManager>("PermissionManager");

  // Overlays and sound.
  root.AddChildWith<LoadingSceneManager>("LoadingSceneManager");
  // CouponManager raises and lowers this one's overlay around its server call.
  root.AddChildWith<LoadingManager>("LoadingManager");
  root.AddChildWith<MusicManager>("MusicManager");
  root.AddChildWith<SoundManager>("SoundManager");
  root.AddChildWith<AudioManager>("AudioManager");
  root.AddChildWith<AudioVolumeManager>("AudioVolumeManager");
}

}  // namespace game
