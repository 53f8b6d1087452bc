/*
 * Photographs the boss raid: its lobby with a sweep, one whole run, and the clear of a limited
 * boss. Each entry first raises the level and stocks invitations, since the lobby and the fights
 * depend on both. The fights are ended by `KillUntil`, which goes on striking until the clear
 * window is visible.
 */
#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/inventory_manager.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/world/modes/dungeon_manager.h"

namespace {

void Stock(int invitations, int sweepScrolls) {
  game::InventoryManager& bag = game::InventoryManager::instance();
  bag.EtcItem_Incerease(game::EtcItems::보스초대장, invitations, true);
  bag.EtcItem_Incerease(game::EtcItems::보스소탕권, sweepScrolls, true);
}

}  // namespace

GALLERY(modes_boss_lobby) {
  game.EnterMainScene();
  driver::ReachLevel(70);
  Stock(12, 30);
  // Marked in the table before the lobby opens, so that the boss counts as cleared without a
  // fight.
  game::BossMonsterDB::instance().bossMonsters.at(1).clear = true;
  game.Wait(4);
  driver::OpenLobby(game, "bossRaid");
  stage.Shoot("first", 1);
  game.Tap("bossRaid/bosses/1");
  game.Tap("bossRaid/detail/difficulties/2");
  stage.Shoot("cleared", 1);
  game.Tap("bossRaid/bosses/4");
  stage.Shoot("limited", 1);
  game.Tap("bossRaid/bosses/1");
  game.Tap("bossRaid/detail/sweep");
  game.Tap("bossSweep/keypad/key/3");
  stage.Shoot("keypad");
  game.Tap("bossSweep/ok");
  // One sweep gives two pictures: this one while it runs, the next after four more seconds.
  stage.Shoot("sweeping", 2);
  game.Wait(4);
  stage.Shoot("swept", 1);
}

GALLERY(modes_boss_run) {
  game.EnterMainScene();
  driver::ReachLevel(30);
  Stock(3, 0);
  game.Wait(4);
  driver::EnterMode(game, "bossRaid", "bossRaid/detail/enter");
  stage.Shoot("intro", 1);
  game.Wait(3);
  // The entrance has played for three more seconds by now; the enemies are felled only after this
  // picture.
  stage.Shoot("fight", 1);
  driver::KillUntil(game, [&] { return game.Visible("bossClear"); });
  stage.Shoot("clear", 1);
}

// A limited boss's clear, with what is left of the day's fights.
GALLERY(modes_boss_limited_clear) {
  game.EnterMainScene();
  driver::ReachLevel(230);
  Stock(3, 0);
  game.Wait(4);
  // `EnterMode` taps a single button after the lobby, but here a boss must be chosen first, so its
  // steps are written out with a longer limit.
  driver::OpenLobby(game, "bossRaid");
  game.Tap("bossRaid/bosses/6");
  game.Tap("bossRaid/detail/enter");
  game.WaitUntil(
      [] { return game::DungeonManager::instance().run && !game::PlayerController::instance().allStop; }, 15,
      "the fight");
  // As in a real fight, the boss falls to the character that is fighting it, whose bar then goes.
  game.WaitUntil([&] { return game.Reachable("actions/auto"); }, 15,
                 "the controls after the boss's entrance");
  // The button is a toggle, so a tap while automatic combat is on would turn it off and no target
  // might be taken.
  if (!game::PlayerController::instance().autoCombat) game.Tap("actions/auto");
  game.WaitUntil([] { return game::PlayerController::instance().target.get() != nullptr; }, 15, "a target");
  driver::KillUntil(game, [&] { return game.Visible("bossClear"); });
  stage.Shoot("clear", 1);
}
