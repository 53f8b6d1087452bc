#pragma once

#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// Replaces the running scene behind the loading screen. It lasts for the run.
class LoadingSceneManager : public engine::Manager<LoadingSceneManager> {
 public:
  LoadingSceneManager();

  static void LoadingAsyncScene(std::string sceneName) { instance().StartLoadingScene(std::move(sceneName)); }
  void StartLoadingScene(std::string sceneName);

 private:
  engine::Routine Load(std::string sceneName);

  ui::Canvas canvas{"loading", 90};
  ui::Panel loadingSceneGO{canvas, "loading", "shell/LoadingScreen.qml", ui::kHidden};
  ui::Image logo{loadingSceneGO, "logo"};
  ui::Image progressSlider{loadingSceneGO, "progressSlider"};
  ui::Text t_Progress{loadingSceneGO, "t_Progress"};
};

}  // namespace game
