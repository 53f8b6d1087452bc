/*
 * Runs the title scene from its first frame to the change of scene. OnFirstFrame sets up the
 * backend client, passes the server checks on Android and starts the asset check, from which the
 * sign-in and the account steps follow. When those are done, AllComplete sets loaded, and OnFrame
 * then waits for the charts and a touch before it calls SceneChange. A step that cannot go on
 * leaves its reason in the status line or in a window, and nothing further is called.
 */
#include "game/shell/login/login_manager.h"

#include "game/save/debug.h"
#include "game/scenes/scenes.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_scene_manager.h"
#include "game/shell/login/app_version.h"
#include "game/shell/login/asset_download_manager.h"
#include "game/shell/login/login_screen.h"
#include "game/shell/push/permission_manager.h"
#include "platform/backend/client.h"
#include "platform/content/content.h"
#include "platform/device/services.h"
#include "platform/storage/storage.h"
#include "platform/ui/screen.h"

namespace game {
namespace {

// Throws for a failed or malformed reply.
bool UpdateIsForced(const backend::Reply& latest) {
  if (!latest.IsSuccess()) throw std::runtime_error(latest.ToString());
  // Any other type lets the player in before the version is even read.
  if (latest.body["type"].AsText() != "2") return false;
  const std::string& version = latest.body["version"].AsText();
  Debug::Log("서버 버전 : " + version);
  Debug::Log("클라이언트 버전 : " + AppVersion());
  // The arrays compare number by number: 1.9.3 is below 1.10.0 because 9 is below 10, where a
  // comparison of texts would say the opposite. An equal or newer client passes.
  return ParseVersion(AppVersion()) < ParseVersion(version);
}

// The slot whose character has been farming on its own while the game was closed, if there is one.
std::optional<int> OfflineFarmingSlot() {
  const DataManager& data = DataManager::instance();
  // A missing entry loads as -1, which the range check turns into no slot.
  const int slot = storage::Load(data.familySaveFile, "AIModeSlot", -1);
  if (slot < 0 || slot >= kSlotCount || !data.SlotExists(slot)) return std::nullopt;
  // The slot number is not enough; the slot's own record must carry the mark as well.
  if (storage::Load(data.SlotPath(slot, SlotFile::PlayRecord), "AIModeOn", 0) != 1) return std::nullopt;
  return slot;
}

}  // namespace

// The screen gets a reference to a manager that is still being built, so its constructor may keep
// the reference but must not call through it.
LoginManager::LoginManager() : screen_(std::make_unique<LoginScreen>(*this)) {
  const json::Value settings = content::Settings("login");
  testID = settings["testID"].AsText();
  password = settings["password"].AsText();
}

// Defined here because the unique_ptr needs the complete LoginScreen to delete it, and the header
// only declares that type.
LoginManager::~LoginManager() = default;

void LoginManager::SetStatus(std::string_view slug) { screen_->t_Login.text = Localize(slug); }

void LoginManager::OnFirstFrame() {
  screen_->t_Version.text = "Ver " + AppVersion();
  backend::Client& client = backend::Client::instance();
  // A failed set-up stops with a message. ServerAdmits runs on Android only, and when it returns
  // false it has already shown why.
  if (!client.Initialize(backend::ClientSettings::Load()).IsSuccess()) {
    SetStatus("Login_2");
  } else if (!device::IsAndroid() || ServerAdmits()) {
    SetStatus("Login_CheckingData");
    AssetDownloadManager::instance().ResourcesCheck();
  }
  if (device::IsAndroid()) Debug::ForceLog("구글 해시 키 : " + client.signingKeyHash());
}

bool LoginManager::ServerAdmits() {
  backend::Client& client = backend::Client::instance();
  // Its constant false lets a caller open the window and refuse entry in one return.
  const auto stopAt = [this](PopupController_Blur& popup) {
    screen_->t_Login.Hide();
    popup.Open();
    return false;
  };
  try {
    SetStatus("Login_0");
    const std::string status = backend::ServerStatusText(client.Call(backend::GetServerStatus()));
    if (status == "2") return stopAt(screen_->inspectionPopup);
    if (status == "1") return stopAt(screen_->offlinePopup);
    SetStatus("Login_1");
    if (UpdateIsForced(client.Call(backend::GetLatestVersion()))) return stopAt(screen_->updatePopup);
    return true;
  } catch (const std::exception& error) {
    // A failed version reply and a malformed version both throw in UpdateIsForced and end here, so
    // an unreadable answer does not admit the player.
    Debug::Log(error.what());
    SetStatus("Login_2");
    return false;
  }
}

void LoginManager::AllComplete() {
  screen_->t_Login.Hide();
  loaded = true;
}

void LoginManager::OnFrame() {
  const bool covered = PermissionManager::instance().permissionPopup.visible() ||
                       !device::Permissions::instance().AppHasFocus();
  // Updated before the early returns, so that the last frame's state is right on the frame when
  // the gate opens.
  const bool wasCovered = std::exchange(wasCovered_, covered);
  DataManager& data = DataManager::instance();
  if (!loaded || !data.chartSuccess()) return;
  // A touch of this frame was still meant for the last question.
  if (!screen_->t_PressAnyKey.active()) return screen_->t_PressAnyKey.Show();
  if (!ui::TheScreen().anyInput() || covered || wasCovered) return;

  // Closed before the scene changes, so that later frames cannot start a second change.
  loaded = false;
  storage::Save(data.familySaveFile, "FamilyName", backend::Client::instance().nickname());
  data.loginScene = false;
  SceneChange();
}

void LoginManager::SceneChange() {
  // The gate has fired, so a value that cannot be read must not keep the player at the title for good:
  // character select is the way in that asks nothing of it.
  try {
    if (const std::optional<int> slot = OfflineFarmingSlot()) {
      DataManager& data = DataManager::instance();
      data.LoadSummaries();
      data.LoadFamilyStatus();
      data.ChooseSlot(*slot);
      // Returning here skips the character select below, which is reached without a farming slot
      // and after a caught error alike.
      return LoadingSceneManager::LoadingAsyncScene(kMainScene);
    }
  } catch (const std::exception& error) {
    Debug::ForceLog(error.what());
  }
  LoadingSceneManager::LoadingAsyncScene(kCharacterSelectScene);
}

void LoginManager::GoToGooglePlay() { screen_->OpenLink("storePage"); }

void LoginManager::GoToCommunity() { screen_->OpenLink("community"); }

void LoginManager::AplicationQuit() { engine::App::Current().RequestQuit(); }

}  // namespace game
