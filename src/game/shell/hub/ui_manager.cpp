/*
 * Handles the back key once a frame, closing the newest window or asking whether to quit.
 */
#include "game/shell/hub/ui_manager.h"

#include "game/combat/player/hero_controller.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/media/sound_players.h"
#include "platform/ui/screen.h"

namespace game {
namespace {

bool PlayerIsDead() {
  // A scene may have no hero; that counts as not dead, and the key works.
  const HeroController* hero = HeroController::find();
  return hero && hero->deathOn;
}

}  // namespace

UIManager::UIManager() : mainUI(MainScreen()) {}

void UIManager::OnFrame() {
  if (!ui::TheScreen().backPressed() || PlayerIsDead()) return;
  AudioManager::instance().AudioPlay(buttonSound);
  if (BackStack::Count() > 0) return BackStack::EscapePopBackStack();

  // Data is synced before the question, whatever the player answers.
  FrequentDataManager::SyncAll();
  Confirm(Localize("GameSystem_5"), Localize("Additional_377"), [] { engine::App::Current().RequestQuit(); });
}

}  // namespace game
