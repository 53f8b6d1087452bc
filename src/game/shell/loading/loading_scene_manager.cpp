/*
 * Covers the screen, loads a scene behind the cover and uncovers it again. The steps are chained:
 * the fade-in's end starts the Load routine, which polls the progress, waits briefly and fades
 * out. A new request cancels whatever step is still running.
 */
#include "game/shell/loading/loading_scene_manager.h"

#include "game/shell/localization/localizing_manager.h"
#include "platform/engine/scenes.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kPollSeconds = 0.02f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kAsGoodAsLoaded = 0.9f;

}  // namespace

LoadingSceneManager::LoadingSceneManager() {
  loadingSceneGO.blocking = true;
  // Registered so that SetLogo can give it the current language's picture.
  LocalizingManager::instance().loadingLogo = logo;
}

void LoadingSceneManager::StartLoadingScene(std::string sceneName) {
  // The end of an earlier load would take the screen away from this one.
  StopRoutines();
  // Drops a pending fade-in too, whose callback would start the earlier scene's load.
  KillTweens();
  LocalizingManager::instance().SetLogo();
  t_Progress.text = "Now Loading 0%";
  progressSlider.fill = 0;
  loadingSceneGO.Show();
  loadingSceneGO.alpha = 0;
  // Loading begins only once the cover is opaque, so the change of scene is not seen.
  To(loadingSceneGO.alpha, 1, kFadeSeconds).RealTime().OnComplete([this, sceneName] {
    Start(Load(sceneName));
  });
}

engine::Routine LoadingSceneManager::Load(std::string sceneName) {
  const std::shared_ptr<const engine::SceneLoad> load = engine::LoadScene(sceneName);
  do {
    co_await engine::Seconds(kPollSeconds);
    // A progress of 0.85 shows 85%, while 0.9 and above already shows 100%; the loop still waits
    // for `done`.
    progressSlider.fill = load->progress >= kAsGoodAsLoaded ? 1 : load->progress;
    t_Progress.text = "Now Loading " + text::Fixed(progressSlider.fill * 100, 0) + "%";
  } while (!load->done);
  co_await engine::Seconds(kLingerSeconds);
  To(loadingSceneGO.alpha, 0, kFadeSeconds).RealTime().OnComplete([this] { loadingSceneGO.Hide(); });
}

}  // namespace game
