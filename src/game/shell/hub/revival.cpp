/*
 * Brings the player back after death, either on the spot or in a town at the cost of experience.
 * Both ways run through the Revive routine, which darkens the screen, restores the player behind
 * it and then either changes the map or fades back in.
 */
#include "game/characters/level/level_system.h"
#include "game/combat/companion/soldier_controller.h"
#include "game/combat/player/player_controller.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/world/map_db.h"
#include "game/world/maps/map_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/effect.h"

namespace game {
namespace {

constexpr float kFadeOutSeconds = 0.3f;
constexpr float kFadeInSeconds = 0.15f;
// Of the current level's span.
constexpr float kTownExpLoss = 0.1f;

}  // namespace

void GameSystem::DeathPopupOpen() { deathPopup.Open(); }

void GameSystem::DeathPopupClose() { deathPopup.Close(); }

void GameSystem::Resurrection(bool town, float hpRatio) { Start(Revive(town, hpRatio)); }

engine::Routine GameSystem::Revive(bool town, float hpRatio) {
  MapManager& maps = MapManager::instance();
  PlayerController& player = PlayerController::instance();
  // A second tap on the way out would cost experience twice.
  if (town) deathPopup.inert = true;
  maps.FadeOut(kFadeOutSeconds);
  // Waits as long as the fade lasts, so that the changes below happen on a dark screen.
  co_await engine::Seconds(kFadeOutSeconds);

  touchLock.Hide();
  player.ability.HP_Initialize(hpRatio);
  player.ability.MP_Initialize();
  player.anim.Play("Idle");
  if (town) {
    deathPopup.Close();
    LevelSystem::instance().DecreaseExp(kTownExpLoss);
    player.deathOn = player.soldier->allStop = false;
    // The town belongs to the map the player died on, so it is read before the map changes.
    const int townCode = MapDB::instance().maps.at(maps.currentMapCode).resurrectionTownCode;
    // From map 12, a town with code 15 is entered with 마지막, and one with code 10 with 기본.
    maps.MapChangeWithCode(townCode,
                           townCode > maps.currentMapCode ? MapChangeType::마지막 : MapChangeType::기본);
    co_return;
  }

  engine::PlayEffect("revive", player.object().position());
  SoundManager::instance().Play("revive");
  maps.FadeIn(kFadeInSeconds);
  co_await engine::Seconds(kFadeInSeconds);
  // Released only after the fade-in, so nobody acts before the field is visible again.
  player.deathOn = player.allStop = player.soldier->allStop = false;
}

}  // namespace game
