#pragma once

#include "platform/engine/object.h"

namespace game {

// Runs the backend's request queue for the whole run, so that every reply is handled in the game's frame.
class SendQueueMgr : public engine::Component {
 private:
  void OnCreated() override { StartQueue(); }
  void OnFrame() override;
  void OnPaused() override;
  void OnResumed() override;
  void OnQuit() override;

  static void StartQueue();
  static void ExceptionHandler(const std::exception& exception);
};

}  // namespace game
