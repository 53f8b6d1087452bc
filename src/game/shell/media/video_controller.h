#pragma once

#include "platform/ui/controls.h"

namespace game {

// A looping clip of the built-in content. It is prepared when first shown, and see-through until then.
class VideoController : public ui::Video {
 public:
  VideoController(ui::Widget& parent, std::string name, std::string clip);

  // Both do nothing before it is prepared. Stopping only pauses.
  void PlayVideo();
  void StopVideo();

  ui::Action onPrepared;

 private:
  engine::Routine Prepare();

  const std::string clip_;
  bool ready_ = false;
};

}  // namespace game
