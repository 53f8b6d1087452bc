/*
 * Collects work under a mutex and runs it at frame start.
 */
#include "platform/engine/dispatcher.h"

namespace engine {

void MainThreadDispatcher::Post(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(work));
}

void MainThreadDispatcher::BeginFrame() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex_);
    // Running the batch unlocked lets work itself call `Post`, for the next frame.
    due.swap(waiting_);
  }
  for (const std::function<void()>& work : due) Guard(work);
}

}  // namespace engine
