#include "game/save/server_restore.h"

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/delayed_save.h"
#include "game/save/frequent_data_manager.h"
#include "game/save/restored_rows.h"
#include "game/save/server_checks.h"
#include "game/save/server_notice.h"
#include "game/save/sync_state.h"
#include "game/scenes/scenes.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/login/login_manager.h"
#include "game/shell/server/korea_time.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/shell/settings/setting_manager.h"
#include "platform/backend/client.h"
#include "platform/device/device.h"
#include "platform/engine/scenes.h"
#include "platform/storage/store.h"
#include "platform/text/number.h"

namespace game {
namespace {

using Rows = std::vector<backend::Cell>;

constexpr const char* kBackupFolder = "BackupData";
// The backup of a completed restore, until the scene that played it has ended.
constexpr const char* kDiscardedFolder = "DiscardedData";
// Exists from the backup step on. On a device without a save there is no backup to tell of an interrupted
// restore.
constexpr const char* kRestoreMark = "RestoreRunning";
constexpr int kSlotRowLimit = 10;
constexpr double kSecondsBetweenLoads = 3600;

DataManager& Data() { return DataManager::instance(); }
LoadingManager& Overlay() { return LoadingManager::instance(); }

// Deletes what the restore has written, and puts the backup in its place.
void BackUpFileLoad(const std::string& saveRoot) {
  storage::DeleteDirectory(saveRoot);
  storage::DeleteFile(kRestoreMark);
  if (!storage::DirectoryExists(kBackupFolder)) return;
  Debug::Log("세이브 파일 백업 불러오기");
  storage::RenameDirectory(kBackupFolder, saveRoot);
}

// From here on the old save is never put back.
void DeleteBackupFIle() {
  storage::DeleteFile(kRestoreMark);
  if (!storage::DirectoryExists(kBackupFolder)) return;
  Debug::Log("세이브 파일 백업 삭제");
  storage::RenameDirectory(kBackupFolder, kDiscardedFolder);
}

// On a scene's root: acts when all else in the scene has gone, and before the next scene is built.
class AfterScene : public engine::Component {
 public:
  explicit AfterScene(engine::Action action) : action_(std::move(action)) {}
  ~AfterScene() override { engine::Guard(action_); }

 private:
  engine::Action action_;
};

}  // namespace

void DataManager::DirectServerLoad() { ServerRestore::instance().DirectServerLoad(); }
void DataManager::ServerDataLoad() { ServerRestore::instance().ServerDataLoad(); }

ServerRestore::ServerRestore() {
  localDataBroken.blocking = true;
  const auto slots = std::make_shared<SlotRowRestorer>();
  for (const SlotTable& table : kSlotTables) {
    steps_.push_back(
        {table.name, kSlotRowLimit, [slots, &table](const Rows& rows) { slots->Restore(table, rows); }});
  }
  steps_.push_back(
      {kRankingTable, 1, [](const Rows& rows) { std::ranges::for_each(rows, RestoreRankingRow); }});
  steps_.push_back(
      {kFamilyTable, 1, [](const Rows& rows) { std::ranges::for_each(rows, RestoreFamilyRow); }});
}

void ServerRestore::UndoInterrupted(const std::string& saveRoot) {
  if (storage::FileExists(kRestoreMark) || storage::DirectoryExists(kBackupFolder)) BackUpFileLoad(saveRoot);
  storage::DeleteDirectory(kDiscardedFolder);
}

void ServerRestore::ExpectSaveReadable() {
  const std::vector<std::string> errors = engine::Use<storage::Store>().DamageIn(Data().saveDirectory);
  if (!errors.empty()) throw storage::Error(errors.front());
}

void ServerRestore::ShowLocalDataBroken(std::string lastSaveTime) {
  t_LastSaveTime.text = std::move(lastSaveTime);
  localDataBroken.Show();
}

void ServerRestore::DirectServerLoad() {
  if (SyncState::instance().restoring) return;
  localDataBroken.Hide();
  Begin();
}

void ServerRestore::ServerDataLoad() {
  if (SyncState::instance().restoring) return;
  if (DelayedSave::AnyPending()) return Toast("Data_1");
  backend::Client& client = backend::Client::instance();
  if (!ConfirmServerRuns(client.Call(backend::GetServerStatus()))) return;

  Overlay().Loading_On();
  client.Enqueue(backend::GetServerTime(), this, [this](const backend::Reply& time) {
    try {
      if (SyncState::instance().MaySave() && ConfirmServerTime(time)) LoadUnlessTooSoon(KoreaTimeOf(time));
    } catch (const std::exception& exception) {
      Debug::Log(exception.what());
      Overlay().Loading_Off();
      if (!Data().loginScene) Toast("Data_5");
    }
  });
}

void ServerRestore::LoadUnlessTooSoon(text::DateTime now) {
  const text::DateTime lastLoad = storage::Load(Data().familySaveFile, "LastLoadTime", text::DateTime());
  const double elapsed = (now - lastLoad).TotalSeconds();
  if (elapsed < kSecondsBetweenLoads) {
    Overlay().Loading_Off();
    return Toast("Data_0", text::Fixed(kSecondsBetweenLoads - elapsed, 0));
  }
  FrequentDataManager::SyncAll();
  Begin();
}

void ServerRestore::Begin() {
  if (LoginManager* login = LoginManager::find()) login->ShowRestoreRunning();
  settingsUnstacked_ = false;
  if (SettingManager* settings = SettingManager::find()) {
    const int entries = BackStack::Count();
    BackStack::NormalPopBackStack(settings, &SettingManager::Close);
    settingsUnstacked_ = BackStack::Count() < entries;
  }
  savedAside_ = false;
  try {
    BackUpSaveFile();
    LogManager::InsertLog("데이터 불러오기", {{"불러오기 타입", Data().loginScene ? "자동" : "수동"}});
    Overlay().Loading_On();
    TableLoad(0);
  } catch (const std::exception&) {
    // Nothing has been read yet: the old save goes back in place and play goes on, and the caller tells why.
    if (savedAside_) Undo();
    throw;
  }
}

void ServerRestore::BackUpSaveFile() {
  const std::string& root = Data().saveDirectory;
  timeScaleBefore_ = engine::TimeScale();
  if (storage::DirectoryExists(root)) {
    Debug::Log("세이브 파일 백업 생성");
    storage::RenameDirectory(root, kBackupFolder);
  }
  savedAside_ = true;
  storage::Save(kRestoreMark, "root", root);
  storage::Redirect(root, kBackupFolder);
  SyncState::instance().restoring = true;
  if (!Data().loginScene) engine::SetTimeScale(0);
}

void ServerRestore::TableLoad(std::size_t step) {
  if (!Overlay().on) Overlay().Loading_On();  // The reply to any other request may have turned it off.
  backend::Client::instance().Enqueue(
      backend::GetOwnRows(steps_[step].table, steps_[step].rowLimit), this,
      [this, step](const backend::Reply& reply) { OnTableLoaded(step, reply); });
}

void ServerRestore::OnTableLoaded(std::size_t step, const backend::Reply& reply) {
  if (SyncState::instance().quitting) return;  // The next start puts the backup back.
  if (!reply.IsSuccess()) {
    LoadFailed();
    return Data().ErrorCodeCheck(reply);
  }
  try {
    Debug::Log(reply.ToString());
    steps_[step].restoreRows(reply.Rows());
  } catch (const std::exception& exception) {
    Debug::Log(exception.what());
    return LoadFailed();
  }
  step + 1 < steps_.size() ? TableLoad(step + 1) : Finish();
}

void ServerRestore::LoadFailed() {
  Undo();
  Toast("Data_11");
}

void ServerRestore::Undo() {
  Overlay().Loading_Off();
  ResumePlay();
  // The settings window is still open, and the back key must close it again.
  if (SettingManager* settings = SettingManager::find();
      settings && std::exchange(settingsUnstacked_, false)) {
    BackStack::PushBackStack(settings, &SettingManager::Close);
  }
  // The login road looks at the save as the restore left it: it offers the restore again if nothing was
  // written.
  if (LoginManager* login = LoginManager::find()) engine::Guard([login] { login->ServerDataCheck(); });
  BackUpFileLoad(Data().saveDirectory);
}

void ServerRestore::Finish() {
  Overlay().Loading_Off();
  storage::EndRedirect();
  storage::Save(Data().familySaveFile, "FamilyName", backend::Client::instance().nickname());
  DeleteBackupFIle();
  if (!Data().loginScene) return LeaveMainScene();

  storage::DeleteDirectory(kDiscardedFolder);
  ResumePlay();
  Toast("Additional_281");
  if (LoginManager* login = LoginManager::find()) login->AgreeTermsCheck();
}

void ServerRestore::LeaveMainScene() {
  // The restore itself is complete: without the server's time only the wait before the next one is lost.
  IfServerTime([] {
    storage::Save(Data().familySaveFile, "LastLoadTime", ServerTimeManager::instance().GetServerTimeNow());
  });
  // The scene's last writes, and the last flush of its cache, go where the old save went.
  storage::Redirect(Data().saveDirectory, kDiscardedFolder);
  engine::ActiveScene()->Add<AfterScene>([this] {
    ResumePlay();
    storage::DeleteDirectory(kDiscardedFolder);
  });
  device::display().UseFullQuality();
  engine::LoadScene(kCharacterSelectScene);
}

void ServerRestore::ResumePlay() const {
  storage::EndRedirect();
  SyncState::instance().restoring = false;
  if (!ServerNotice::instance().frozen()) engine::SetTimeScale(timeScaleBefore_);
}

}  // namespace game
