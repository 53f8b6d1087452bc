// The four ways in which DataManager saves slots to the server.

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/frequent_data_manager.h"
#include "game/save/save_transaction.h"
#include "game/save/server_checks.h"
#include "game/save/sync_state.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/korea_time.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/world/offline/offline_manager.h"
#include "platform/backend/client.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr double kSecondsBetweenFullSaves = 180;

using Builder = std::function<SaveTransaction()>;
using Completion = std::function<void(bool saved)>;

backend::Client& Client() { return backend::Client::instance(); }
DataManager& Data() { return DataManager::instance(); }
void HideOverlay() { LoadingManager::instance().Loading_Off(); }

void LogSave(const char* kind) { LogManager::InsertLog("데이터 서버 저장", {{"저장 타입", kind}}); }

// The newer-copy check of the login compares this between the device and the server.
void StampUpdateTime(text::DateTime now) { storage::Save(Data().familySaveFile, "UpdateTime", now); }

// For a save that includes the current slot.
void StampSlotSave(text::DateTime now) {
  StampUpdateTime(now);
  OfflineManager::NoteSave(now);
}

// An exception ends the save with a console line, and `abandon`. A server clock that cannot be read is told
// as a failed time request is.
void Attempt(const engine::Action& step, const engine::Action& abandon = {}) {
  try {
    step();
  } catch (const ServerTimeUnavailable& failure) {
    TellNoServerTime(failure);
    if (abandon) abandon();
  } catch (const std::exception& exception) {
    Debug::Log(exception.what());
    if (abandon) abandon();
  }
}

// Queues a request on the way to a save. The save is dropped if a restore or the quit has begun by the reply.
void QueueStep(backend::Request request, backend::ReplyCallback step, engine::Action abandon = {}) {
  Client().Enqueue(std::move(request), Data(), [step, abandon](const backend::Reply& reply) {
    if (SyncState::instance().MaySave()) Attempt([&] { step(reply); }, abandon);
  });
}

// Builds the transaction and queues it, as soon as none of its rows is still being inserted by an earlier
// one.
void QueueTransaction(const Builder& build, const Completion& done) {
  SyncState& state = SyncState::instance();
  if (!state.MaySave()) return;
  // Play has gone on since the save began, and the files must all be of one moment.
  FrequentDataManager::SyncAll();
  const SaveTransaction transaction = build();
  if (transaction.incomplete()) {
    state.waitingSaves.push_back(
        [=] { Attempt([&] { QueueTransaction(build, done); }, [&] { done(false); }); });
    return;
  }
  if (transaction.empty()) return done(false);

  Client().Enqueue(transaction.ToRequest(), Data(), [transaction, done, &state](const backend::Reply& reply) {
    --state.unansweredSaves;
    for (const std::string& file : transaction.InsertedFiles()) state.unansweredInserts.erase(file);
    Attempt([&] { transaction.HandleReply(reply); });
    if (state.MaySave()) Attempt([&] { done(reply.IsSuccess()); });
    for (const engine::Action& save : std::exchange(state.waitingSaves, {})) save();
  });
  ++state.unansweredSaves;
  for (const std::string& file : transaction.InsertedFiles()) state.unansweredInserts.insert(file);
}

// Blocks, and tells whether the server has taken it.
bool SendTransaction(const SaveTransaction& transaction, const std::string& who = "") {
  if (transaction.empty()) return true;
  // A blocking call passes the queue, where an older save would then overwrite this one.
  if (SyncState::instance().unansweredSaves > 0) Client().queue().WaitUntilProcessed();
  const backend::Reply reply = Client().Call(transaction.ToRequest());
  transaction.HandleReply(reply, who);
  return reply.IsSuccess();
}

// Refuses, with a toast, a save of all slots that follows the last one too soon.
bool PassFullSaveLimit(text::DateTime now) {
  const std::string& account = Data().familySaveFile;
  if (!storage::KeyExists(account, "LastSaveTime")) return true;
  const double elapsed = (now - storage::Load<text::DateTime>(account, "LastSaveTime")).TotalSeconds();
  if (elapsed < kSecondsBetweenFullSaves) {
    Toast("Additional_280", text::Fixed(kSecondsBetweenFullSaves - elapsed, 0));
    return false;
  }
  storage::Save(account, "LastSaveTime", now);
  return true;
}

// One slot that fails does not keep the others from being saved. The account row goes with the first.
bool SaveEverySlot() {
  bool allSaved = true;
  bool first = true;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!Data().SlotExists(slot)) continue;
    const bool withFamily = std::exchange(first, false);
    const std::string who = std::to_string(slot + 1) + "번 캐릭터 ";
    Attempt([&] { allSaved &= SendTransaction(SaveTransaction::OfSlot(slot, withFamily), who); },
            [&] { allSaved = false; });
  }
  return allSaved;
}

}  // namespace

void DataManager::CurrentCharacterSave(bool rankingRefresh) {
  if (!SyncState::instance().MaySave()) return;
  FrequentDataManager::SyncAll();

  const auto send = [this, rankingRefresh, slot = currentSlotNumber](const backend::Reply& time) {
    if (!ConfirmServerTime(time)) return;
    LogSave("캐릭터 개별 저장(비동기)");
    StampSlotSave(ServerTimeManager::instance().GetServerTimeNow());
    if (!SlotExists(slot)) return;
    QueueTransaction([slot] { return SaveTransaction::OfSlot(slot, true); },
                     [this, rankingRefresh](bool saved) {
                       if (saved && rankingRefresh) RankingUpdateAsync();
                     });
  };
  QueueStep(backend::GetServerStatus(), [send](const backend::Reply& status) {
    if (!ConfirmServerRuns(status)) return;
    RenewTokenIfDead();
    QueueStep(backend::GetServerTime(), send);
  });
}

void DataManager::CurrentCharacterSaveSync(bool rankingRefresh) {
  if (!SyncState::instance().MaySave()) return;
  FrequentDataManager::SyncAll();
  Attempt([&] {
    if (!ConfirmServerRuns(Client().Call(backend::GetServerStatus()))) return;
    RenewTokenIfDead();
    const backend::Reply time = Client().Call(backend::GetServerTime());
    if (!ConfirmServerTime(time)) return;
    LogSave("캐릭터 개별 저장(동기)");
    StampSlotSave(KoreaTimeOf(time));
    if (!SlotExists(currentSlotNumber)) return;
    if (SendTransaction(SaveTransaction::OfSlot(currentSlotNumber, true)) && rankingRefresh)
      RankingUpdateAsync();
  });
}

void DataManager::ServerDataSave() {
  if (!SyncState::instance().MaySave() || !ConfirmServerRuns(Client().Call(backend::GetServerStatus())))
    return;
  LoadingManager::instance().Loading_On();

  const auto save = [this](const backend::Reply& time) {
    if (!ConfirmServerTime(time)) return;
    const text::DateTime now = KoreaTimeOf(time);
    if (!PassFullSaveLimit(now)) return HideOverlay();
    StampSlotSave(now);
    RenewTokenIfDead();
    FrequentDataManager::SyncAll();
    if (!SaveEverySlot()) {
      HideOverlay();
      return Toast("Data_9");
    }
    RankingUpdate();
    LogSave("모든 캐릭터 저장");
    GameSystem::instance().noticeManager.NoticeNoSetUpdate(Localize("Data_8"));
  };
  QueueStep(backend::GetServerTime(), save, HideOverlay);
}

void DataManager::InventoryAndFamilySave() {
  if (!SyncState::instance().MaySave()) return;
  LoadingManager::instance().Loading_On();
  FrequentDataManager::SyncAll();
  if (!TokenCheck()) return;

  const auto send = [this, slot = currentSlotNumber](const backend::Reply& time) {
    if (!ConfirmServerTime(time)) return;
    StampUpdateTime(ServerTimeManager::instance().GetServerTimeNow());
    if (!SlotExists(slot)) return HideOverlay();
    QueueTransaction([slot] { return SaveTransaction::OfInventoryAndSafeBox(slot); },
                     [](bool) { HideOverlay(); });
  };
  QueueStep(backend::GetServerTime(), send, HideOverlay);
}

}  // namespace game
