#include "game/shell/widgets/sprite_animation.h"

namespace game {

std::vector<std::string> SparkleSprites() {
  return {"skin/sparkle0/gold", "skin/sparkle1/gold", "skin/sparkle2/gold", "skin/sparkle3/gold"};
}

SpriteAnimation::SpriteAnimation(ui::Widget& parent, std::string name, std::vector<std::string> sprites,
                                 float time)
    : Image(parent, std::move(name), ui::kHidden), sprites_(std::move(sprites)), time_(time) {
  onShown = [this] { Start(Run()); };
}

engine::Routine SpriteAnimation::Run() {
  for (const std::string& sprite : sprites_) {
    picture = sprite;
    co_await engine::Wait{realTime_, time_ / static_cast<double>(sprites_.size())};
  }
  Hide();
}

}  // namespace game
