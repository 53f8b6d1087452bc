/*
 * Puts off loading a clip until the widget is shown: Prepare sets the source, looks twice a second
 * whether it is prepared, and then makes the video opaque and calls onPrepared.
 */
#include "game/shell/media/video_controller.h"

namespace game {
namespace {

constexpr double kCheckSeconds = 0.5;

}  // namespace

VideoController::VideoController(ui::Widget& parent, std::string name, std::string clip)
    : Video(parent, std::move(name)), clip_(std::move(clip)) {
  alpha = 0;
  onShown = [this] {
    // Once ready, later showings leave the clip as it is.
    if (!ready_) Start(Prepare());
  };
  // A widget that is already visible starts now instead of waiting for its next showing.
  if (visible()) onShown();
}

engine::Routine VideoController::Prepare() {
  source = clip_;
  while (!prepared) co_await engine::Seconds(kCheckSeconds);
  ready_ = true;
  alpha = 1;
  if (onPrepared) onPrepared();
}

void VideoController::PlayVideo() {
  if (prepared) playing = true;
}

void VideoController::StopVideo() {
  if (prepared) playing = false;
}

}  // namespace game
