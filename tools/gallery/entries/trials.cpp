/*
 * Shoots the trials tower in its lobby at two stages of progress, then a sweep from keypad to
 * result, then a real climb up to the boss. Climbed writes the progress and sends it to the
 * ranking, and the lobby is opened only after the replies are in.
 */
#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "game/tables/world/floor_dbs.h"
#include "game/world/modes/choice_tower/choice_tower_manager.h"
#include "game/world/modes/dungeon_manager.h"

namespace {

// The account has climbed to `best`, and a new season has put it back on `current`.
void Climbed(driver::Game& game, int current, int best) {
  game::ChoiceTowerManager& tower = game::ChoiceTowerManager::instance();
  tower.currentFloor = current;
  tower.maxFloor = best;
  game::DataManager::instance().DungeonRankingUpdate(static_cast<int>(game::DungeonRankingType::선택의탑),
                                                     false);
  // Without this wait the lobby could open before the board has the new floor.
  game.WaitForReplies();
}

}  // namespace

GALLERY(modes_trials) {
  game.EnterMainScene();
  driver::ReachLevel(40);
  game::InventoryManager::instance().EtcItem_Incerease(game::EtcItems::리미트리스큐브조각, 1234, true);
  game::GoodsManager::instance().Goods_Increase(game::Goods::Diamond, 500, true);
  game.Wait(4);
  const int rows = static_cast<int>(game::ChoiceTowerDB::instance().choiceTowers.size());
  // Both floors equal the number of rows in the table, which stands for a finished tower.
  Climbed(game, rows, rows);
  driver::OpenLobby(game, "trials");
  game.WaitForReplies();
  stage.Shoot("top", 1);
  game.Back();

  // With floor 3 current and 17 the best, there are floors below the best left to sweep.
  Climbed(game, 3, 17);
  driver::OpenLobby(game, "trials");
  game.WaitForReplies();
  stage.Shoot("lobby", 2);

  game.Tap("trials/detail/sweep");
  // The two keys together enter 12.
  game.Tap("trialsSweep/keypad/key/1");
  game.Tap("trialsSweep/keypad/key/2");
  stage.Shoot("keypad");
  game.Tap("trialsSweep/ok");
  // The sweep runs for 2.5 seconds and is shot with no further settling, so the picture catches it
  // half way; the 3 seconds after that let it finish.
  game.Wait(2.5);
  stage.Shoot("progress", 0);
  game.Wait(3);
  game.WaitForReplies();
  stage.Shoot("result");
  game.Tap("trialsSweepResult/ok");
  stage.Shoot("bossFloor");

  // A climb from the boss floor: the fight, and the boss.
  game::PlayerController::instance().ability.invincibility = true;
  game.Tap("trials/detail/enter");
  game.WaitUntil(
      [] {
        // The run must exist before the fight goes on, because the condition for the boss below
        // reads through it.
        return !game::PlayerController::instance().allStop && bool(game::DungeonManager::instance().run);
      },
      10, "the tower");
  stage.Shoot("fight", 2);
  driver::KillUntil(game, [] { return bool(game::DungeonManager::instance().run->Objective()->boss); });
  game.Wait(3);
  stage.Shoot("boss", 1);

  game.Tap("hud/mode/exit");
  stage.Shoot("exit");
}
