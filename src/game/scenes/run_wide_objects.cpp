#include "game/scenes/scenes.h"
#include "platform/engine/object.h"

namespace game {

void BuildRunWideObjects([[maybe_unused]] engine::Object& root) {
  // Saves and the server.

  // Texts.

  // Overlays and music.
}

}  // namespace game
