#include "game/scenes/scenes.h"
#include "platform/engine/object.h"

namespace game {

void BuildCharacterSelectScene([[maybe_unused]] engine::Object& scene) {
  // UNBUILT
}

}  // namespace game
