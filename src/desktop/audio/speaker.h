#pragma once

#include <memory>

#include "desktop/audio/voices.h"
#include "platform/engine/app.h"

class QThread;

namespace desktop {

// Plays an App's sound sources on the default sound device. Without a device it does nothing.
class Speaker final : public engine::Service {
 public:
  Speaker();
  ~Speaker() override;

 private:
  void EndFrame() override;

  Voices voices_;
  // The device is fed from a thread of its own, so that a slow frame leaves no gap in the music.
  std::unique_ptr<QThread> feeder_;
};

}  // namespace desktop
