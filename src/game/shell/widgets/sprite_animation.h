#pragma once

#include "platform/ui/controls.h"

namespace game {

// The pictures of a star that flares up and fades.
std::vector<std::string> SparkleSprites();

// Shows its pictures in turn, on real time, and is hidden between runs.
class SpriteAnimation : public ui::Image {
 public:
  // `time` is that of the whole run.
  SpriteAnimation(ui::Widget& parent, std::string name, std::vector<std::string> sprites, float time);

  // From the first picture, also during a run.
  void Play() { Restart(); }

 protected:
  bool realTime_ = true;

 private:
  engine::Routine Run();

  const std::vector<std::string> sprites_;
  const float time_;
};

// The same on game time.
class TouchEffect : public SpriteAnimation {
 public:
  TouchEffect(ui::Widget& parent, std::string name, std::vector<std::string> sprites, float duration)
      : SpriteAnimation(parent, std::move(name), std::move(sprites), duration) {
    realTime_ = false;
  }
};

}  // namespace game
