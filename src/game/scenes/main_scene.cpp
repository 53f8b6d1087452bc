#include "game/save/frequent_data_manager.h"
#include "game/scenes/scenes.h"
#include "platform/engine/object.h"

namespace game {

void BuildMainScene([[maybe_unused]] engine::Object& scene) {
  // The write-behind cache, which every later step reads through.
  scene.AddChildWith<FrequentDataManager>("FrequentDataManager");

  // The hub with its canvases, and the settings.

  // Tables of the world.

  // Tables of items.

  // The fighters and the field.

  // Skills.

  // Level and growth.

  // Pets.

  // Maps and quests.

  // Features that only draw on the others.

  // The inventory comes last: it equips the worn pieces and computes the first totals from all of the above.
}

}  // namespace game
