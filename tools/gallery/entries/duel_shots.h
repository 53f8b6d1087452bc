#pragma once

#include <string>

#include "driver/game.h"
#include "gallery/gallery.h"
#include "game/save/data_manager.h"

namespace gallery {

// The widgets of one duel lobby, the arena's or the guild league's, by their paths.
struct DuelLobby {
  std::string fighter, fighters, autoMatch, match, result, next;
};

// From the lobby: the fighter popup with the first character chosen, then an automatic match won by a first
// character far stronger than anyone seeded, its countdown, its result, and the next match's countdown, which
// is left running.
inline void ShootDuel(Stage& stage, driver::Game& game, const DuelLobby& lobby) {
  game.Tap(lobby.fighter);
  game.Tap(lobby.fighters + "/rows/0/toggle");
  stage.Shoot("fighters", 1);
  game.Tap(lobby.fighters + "/ok");

  auto& totals = game::DataManager::instance().characters.at(0).abilitys;
  totals[Code(game::Item_Ability_Type::공격력)] = 1'000'000'000;
  game.Tap(lobby.autoMatch);
  game.Tap(lobby.match);
  game.WaitUntil([&] { return game.Visible("arenaMatch/countDown/t_CountDown"); }, 30, "the countdown");
  game.Wait(1);
  stage.Shoot("countdown", 0);
  game.WaitUntil([&] { return game.Visible(lobby.result + "/leave"); }, 60, "the result");
  stage.Shoot("result", 1);

  game.WaitUntil([&] { return game.Visible(lobby.next + "/cancel"); }, 20, "the next match's countdown");
  game.Wait(1.5);
  stage.Shoot("auto", 0);
}

}  // namespace gallery
