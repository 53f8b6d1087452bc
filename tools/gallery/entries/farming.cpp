/*
 * Plays the farming field through its tutorial, lobby, stage choice, fight and AI mode, and then
 * the results shown on coming back. The first half runs in one session; the second writes the AI
 * mode's records straight into the save files and restarts, so that loading the main scene finds a
 * mode already begun. The manager's stages are likewise written directly instead of being earned.
 */
#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/characters/level/level_system.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/progress/level_dbs.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "platform/storage/storage.h"

namespace {

game::FarmingFieldManager& Farm() { return game::FarmingFieldManager::instance(); }

// Ends once the back stack is empty, so each Back must take something off it; the wait lets the
// closing settle.
void CloseAll(driver::Game& game) {
  while (game::BackStack::Count() > 0) game.Back();
  game.Wait(1);
}

}  // namespace

GALLERY(modes_farming) {
  game.EnterMainScene();
  driver::ReachLevel(29);
  game.Wait(2);
  game::LevelSystem& levels = game::LevelSystem::instance();
  // Tops the experience up to exactly the table's entry 29, where level 30 begins. With 900 in
  // hand and an entry of 1,000, it is a kill worth 100.
  levels.OnEnemyKilled(game::ExpDB::instance().expList.at(29) - levels.exp);
  stage.Shoot("tutorial", 1);
  CloseAll(game);

  game::InventoryManager::instance().EtcItem_Incerease(game::EtcItems::수확의신전단계상승권, 12, true);
  driver::OpenLobby(game, "farmingField");
  stage.Shoot("lobby", 1);
  game.Back();
  // Set while the lobby is closed, so that it is opened anew with these stages.
  Farm().maxStage = 1995;
  Farm().currentStage = 1995;
  driver::OpenLobby(game, "farmingField");
  game.Tap("farmingField/stage");
  game.Tap("farmingStage/keypad/key/12");
  stage.Shoot("stage", 1);
  game.Tap("farmingStage/ok");
  game.Tap("confirm/ok");
  stage.Shoot("guardian", 1);

  game.Tap("farmingField/enter");
  game.WaitUntil([] { return game::DungeonManager::instance().run != nullptr; }, 10, "the field");
  driver::KillUntil(
      game, [] { return Farm().progressTime >= 3; }, 200);
  stage.Shoot("fight", 1);
  game.Tap("hud/farmingProgress/aiMode");
  stage.Shoot("start", 1);
  game.Tap("aiModeStart/close");
  game.Tap("hud/mode/exit");
  game.Tap("confirm/ok");
  driver::WaitForField(game);

  // The start after a night away, and the buff bought that day.
  const std::string& record = game::DataManager::instance().playrecordSaveFile;
  // The records are written before the restart, for the game to find when it loads.
  storage::Save(record, "AIModeOn", 1);
  storage::Save(record, "AIModeStartTime", game::ServerTimeManager::DeviceTimeInKorea().ToStored());
  for (const char* key : {"LowMatPerMinute", "MiddleMatPerMinute", "LowItemPerMinute", "LeafPerMinute"})
    storage::Save(record, key, 6);
  storage::Save(record, "ExpPerMinute", std::int64_t{48000});
  storage::Save(record, "HighItemPerMinute", 1);
  storage::Save(game::DataManager::instance().familySaveFile, "material2x", 1);
  storage::Save(game::DataManager::instance().familySaveFile, "material2xTime",
                game::ServerTimeManager::DeviceTimeInKorea().Date().AddDays(30).ToStored());
  game.Restart();
  // The start was saved as the present moment, so moving the clock on by 9 * 3600 = 32,400 seconds
  // before loading makes nine hours of it.
  game.SkipClock(9 * 3600);
  game.LoadMainScene();
  game.WaitUntil([&] { return game.Visible("aiModeResult"); }, 20, "the result");
  stage.Shoot("result", 1);
  // The reward for any time away comes with it.
  game.Tap("aiModeResult/ok");
  stage.Shoot("alsoAway", 1);
  game.Tap("offline/claim");
  CloseAll(game);
  // The buff's days left, on the main screen.
  stage.Shoot("buff", 1);

  // Back too soon for a window.
  const std::string slotRecord = game::DataManager::instance().playrecordSaveFile;
  // The mode is on again, but the clock is not moved this time, so scarcely any time lies between
  // start and return.
  storage::Save(slotRecord, "AIModeOn", 1);
  storage::Save(slotRecord, "AIModeStartTime", game::ServerTimeManager::DeviceTimeInKorea().ToStored());
  game.Restart();
  game.LoadMainScene();
  game.WaitUntil([&] { return game.Visible("aiModeResult"); }, 20, "the result");
  stage.Shoot("tooSoon", 1);
}
