/*
 * Moves the character or adds another one through the game's managers and save files, without
 * using any widget.
 */
#include "driver/fights.h"

#include "game/save/data_manager.h"
#include "game/world/maps/map_manager.h"
#include "platform/storage/storage.h"

namespace driver {

void GoToField(Game& game, int mapCode) {
  game.WaitForMap();
  game::MapManager::instance().MapChangeWithCode(mapCode, game::MapChangeType::순간이동_몬스터);
  game.WaitForMap();
}

void AddRelative(Game& game, int slot, int playerClass, int level) {
  game.CreateCharacter(slot, playerClass);
  game::DataManager& data = game::DataManager::instance();
  storage::Save(data.SlotPath(slot, game::SlotFile::Character), "Level", level);
  // The summaries are read again only after the level is written, so that they show it.
  data.LoadSummaries();
}

}  // namespace driver
