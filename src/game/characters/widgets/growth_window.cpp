/*
 * Provides the camera switch, the fading window and the light burst. Their animations run in real
 * time, and each hides its widget only when its last tween completes.
 */
#include "game/characters/widgets/growth_window.h"

#include "game/shell/hub/game_system.h"
#include "platform/engine/camera.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kFlourishSeconds = 0.6f;

}  // namespace

void ShowFieldCamera(bool shown) {
  GameSystem& hub = GameSystem::instance();
  hub.mainCamera.SetEnabled(shown);
  hub.uiCamera.SetEnabled(!shown);
}

void FadingWindow::Open() {
  // An unfinished fade-in is brought to its end first, because the new one rises from 0 to
  // whatever alpha holds at that moment.
  opening_.Complete();
  BeginOpening();
  opening_ = From(alpha, 0, kFadeSeconds).RealTime();
}

void FadingWindow::Close() {
  if (!BeginClosing()) return;
  opening_.Complete();
  closing_ = To(alpha, 0, kFadeSeconds).RealTime().OnComplete([this] {
    Hide();
    // Restored only once the window is hidden, so nothing flashes. Left at 0, the next Open would
    // fade from 0 to 0 and the window would stay invisible.
    alpha = 1;
  });
}

void Flourish::Play() {
  // Ends a burst still in progress, whose completion would otherwise hide the new one early.
  KillTweens();
  Show();
  const auto burst = [this](float progress) {
    scale = ui::Vec2{0.5f + progress};
    rotation = 40 * progress;
    alpha = 1 - progress * progress;
  };
  // Sets the starting look at once, before the first tween step. Halfway through, the scale is 1,
  // the rotation 20 and the alpha 0.75.
  burst(0);
  Animate(kFlourishSeconds, burst).RealTime().OnComplete([this] { Hide(); });
}

}  // namespace game
