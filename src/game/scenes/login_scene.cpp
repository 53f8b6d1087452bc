#include "game/scenes/scenes.h"
#include "platform/engine/object.h"

namespace game {

void BuildLoginScene([[maybe_unused]] engine::Object& scene) {
  // UNBUILT
}

}  // namespace game
