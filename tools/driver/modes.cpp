/*
 * Taps through the lobby's menus and polls the game's singletons to bring a test into a dungeon
 * run, through its fight and back to the field. The waits go through `Game::WaitUntil`, which gets
 * a condition, a limit in seconds and a name for what is awaited.
 */
#include "driver/modes.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/dungeon_manager.h"

namespace driver {

using game::DungeonManager;
using game::MapManager;
using game::PlayerController;

void OpenLobby(Game& game, const std::string& entry) {
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/" + entry);
}

void EnterMode(Game& game, const std::string& entry, std::string_view button) {
  OpenLobby(game, entry);
  game.Tap(button);
  game.WaitUntil([] { return DungeonManager::instance().run && !PlayerController::instance().allStop; }, 10,
                 "the mode");
}

void KillUntil(Game& game, const std::function<bool()>& condition, double seconds) {
  const auto strike = [&condition] {
    for (const auto& enemy : game::Spawner::List(game::Spawner::instance().UseList)) {
      if (!enemy || enemy->death) continue;
      // Left with 1 health and then struck through `TakeDamage`, rather than having `death` set
      // here.
      enemy->currentHp = 1;
      enemy->TakeDamage(PlayerController::instance().ability, nullptr, 0, 0);
    }
    // Asked after the blows, so a pass strikes even if the condition already held.
    return condition();
  };
  game.WaitUntil(strike, seconds, "the end of the fight");
}

void WaitForField(Game& game) {
  const auto arrived = [] {
    const MapManager& maps = MapManager::instance();
    // A finished run alone isn't enough: the map may still be the dungeon, or the field still
    // loading.
    return !DungeonManager::instance().run && !maps.isDungeon && !maps.isMapLoading;
  };
  game.WaitUntil(arrived, 90, "the field");
}

}  // namespace driver
