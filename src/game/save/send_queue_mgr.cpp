/*
 * Ties the backend's request queue to the life of the game: each frame polls a running queue or
 * restarts a stopped one, a pause first saves what is pending, and quitting drains it. The shared
 * quitting flag is set before the drain, so that StartQueue cannot revive the queue.
 */
#include "game/save/send_queue_mgr.h"

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/delayed_save.h"
#include "game/save/sync_state.h"
#include "game/shell/server/log_manager.h"
#include "platform/backend/client.h"

namespace game {
namespace {

backend::RequestQueue& Queue() { return backend::Client::instance().queue(); }

}  // namespace

void SendQueueMgr::StartQueue() {
  if (!Queue().IsRunning() && !SyncState::instance().quitting) Queue().Start(true, ExceptionHandler);
}

void SendQueueMgr::ExceptionHandler(const std::exception& exception) {
  Debug::Log(exception.what());
  StartQueue();
}

void SendQueueMgr::OnFrame() {
  if (Queue().IsRunning()) return Queue().Poll();
  Debug::ForceLog("SendQueue 재시작");
  StartQueue();
}

void SendQueueMgr::OnPaused() {
  try {
    if (DelayedSave::AnyPending()) {
      DelayedSave::StopAll();
      DataManager::instance().CurrentCharacterSaveSync(false);
    }
  } catch (const std::exception& exception) {
    // The exception ends here, so that the queue is paused even when the save fails.
    LogManager::InsertException(exception);
  }
  Queue().Pause();
}

void SendQueueMgr::OnResumed() { Queue().Resume(); }

void SendQueueMgr::OnQuit() {
  SyncState::instance().quitting = true;
  // A pause may have come before, and the wait needs a queue that runs.
  Queue().Resume();
  Queue().WaitUntilProcessed();
  Debug::Log("SendQueue 종료");
  // The last replies hold row ids and rewards. The queue stops first, so that nothing they ask for is sent.
  Queue().Stop();
  Queue().Poll();
}

}  // namespace game
