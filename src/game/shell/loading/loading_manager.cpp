#include "game/shell/loading/loading_manager.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kTurnPerFrame = 0.02f;

}  // namespace

LoadingManager::LoadingManager() { loading.blocking = true; }

void LoadingManager::Loading_On() {
  on = true;
  // A fade-out that is still running would hide the overlay under the new request.
  loading.KillTweens();
  loading.Show();
  loading.alpha = 0;
  loading.To(loading.alpha, 1, kFadeSeconds).RealTime();
}

void LoadingManager::Loading_Off() {
  on = false;
  loading.KillTweens();
  loading.To(loading.alpha, 0, kFadeSeconds).RealTime().OnComplete([this] { loading.Hide(); });
}

void LoadingManager::OnFrame() {
  if (!on) return;
  loadingIcon.fill += kTurnPerFrame;
  if (loadingIcon.fill >= 1) loadingIcon.fill = 0;
}

}  // namespace game
