/*
 * Shoots the notices, windows and overlays that lie over the main scene, ending with a real death
 * and the loading screen. Most are raised by calling the hub directly, and the pauses between the
 * notices let one pass before the next is shot. The scene change comes last because it leaves the
 * main scene behind.
 */
#include "game/shell/hub.h"

#include "driver/fights.h"
#include "gallery/gallery.h"
#include "game/characters/totals/ability_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/drop_alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/loading/loading_scene_manager.h"
#include "game/tables/progress/achivement_db.h"

using game::GameSystem;
using game::Localize;

GALLERY(hub) {
  game.EnterMainScene();
  GameSystem& hub = GameSystem::instance();
  // Suits only what Back closes; the notices are waited out and the busy overlay is switched off
  // by its own call.
  const auto shootAndGoBack = [&](const char* name) {
    stage.Shoot(name);
    game.Back();
  };

  game::Toast("Boss_27", 30);
  hub.dropAlertManager->Alert(Localize("골드") + " +120");
  hub.dropAlertManager->Alert(Localize("마일리지") + " +1");
  stage.Shoot("toast");
  game.Wait(3);
  hub.warningManager.Notice(Localize("WeekDungeon_1"));
  stage.Shoot("warning");
  game.Wait(3);
  hub.JobUpgradeAlertManager.Notice(Localize("Quest612", 2));
  stage.Shoot("promotion");
  game.Wait(3);
  // The extra points change the totals that SetAll works out again, which brings up the combat
  // power notice.
  game::AchivementDB::instance().achivementPoint += 1000;
  game::AbilityManager::instance().SetAll();
  stage.Shoot("combat-power", 1.5);
  game.Wait(3);

  game.Tap("hud/top/menu/open");
  stage.Shoot("menu");
  game.Tap("mainMenu/entries/skyTower");
  stage.Shoot("menu-locked", 0.3);
  game.Tap("mainMenu/entries/checkIn");
  shootAndGoBack("check-in");
  // The check-in window is already closed, so this second Back raises the question shot as
  // "confirm".
  game.Back();
  shootAndGoBack("confirm");
  hub.alertManager.Alert(Localize("PVP_1"));
  shootAndGoBack("alert");
  hub.ExitOpen();
  shootAndGoBack("exit");
  hub.EnjoyRequestOpen();
  stage.Shoot("enjoy");
  game.Tap("enjoy/yes");
  shootAndGoBack("review");
  game::LoadingManager::instance().Loading_On();
  stage.Shoot("busy");
  game::LoadingManager::instance().Loading_Off();

  // A real fall, in a field too strong for the character, so that the bars under the window show it.
  driver::GoToField(game, 59);
  // Tapped only when auto combat is off, as the button would otherwise turn it off.
  if (!game::PlayerController::instance().autoCombat) game.Tap("actions/auto");
  game.WaitUntil([&] { return game.Visible("death"); }, 50, "the window of a fall");
  stage.Shoot("death");
  game::LoadingSceneManager::LoadingAsyncScene("CharacterSelect");
  stage.Shoot("loading", 0.7);
}
