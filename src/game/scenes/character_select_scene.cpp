/*
 * Fills the scene for choosing a character: the map first, then the volume manager and the item
 * table, and last the character manager.
 */
#include "game/characters/select/character_manager.h"
#include "game/scenes/scenes.h"
#include "game/shell/settings/audio_volume_manager.h"
#include "game/tables/items/item_db.h"
#include "platform/engine/map_scene.h"

namespace game {

void BuildCharacterSelectScene(engine::Object& scene) {
  scene.Add<engine::MapScene>("CharacterSelect");
  scene.AddChildWith<AudioVolumeManager>("AudioVolumeManager");
  scene.AddChildWith<ItemDB>("ItemDB");
  scene.AddChildWith<CharacterManager>("CharacterManager");
}

}  // namespace game
