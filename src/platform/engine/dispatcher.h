#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/engine/app.h"

namespace engine {

// Hands work from any thread to the game's frame: what is posted runs at the start of a later frame, in the
// order in which it was posted. Find it on the game's thread and give the reference to the other thread,
// which cannot find the App.
class MainThreadDispatcher final : public Service {
 public:
  static MainThreadDispatcher& instance() { return Use<MainThreadDispatcher>(); }

  // From any thread.
  void Post(std::function<void()> work);

  void BeginFrame() override;

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace engine
