#pragma once

#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The busy overlay, which blocks input while a request is on its way. It lasts for the run, and does not
// nest: one `Loading_Off` hides it.
class LoadingManager : public engine::Manager<LoadingManager> {
 public:
  LoadingManager();

  void Loading_On();
  void Loading_Off();

  bool on = false;

 private:
  void OnFrame() override;

  ui::Canvas canvas{"busy", 91};
  ui::Panel loading{canvas, "busy", "shell/Busy.qml", ui::kHidden};
  ui::Image loadingIcon{loading, "loadingIcon"};
};

}  // namespace game
