#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/save/data_manager.h"
#include "game/social/arena/pvp_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "server/local/local_service.h"
#include "server/operator.h"

GALLERY(social_arena) {
  game.EnterMainScene();
  game.server().Operate().SeedPopulation();
  driver::ReachLevel(60);
  game.Wait(4);
  driver::OpenLobby(game, "arena");
  game.WaitForReplies();
  stage.Shoot("lobby", 2);

  game.Tap("arena/popup/fighter");
  game.Tap("arenaFighters/rows/0/toggle");
  stage.Shoot("fighters", 1);
  game.Tap("arenaFighters/ok");

  // Far stronger than anyone seeded, so that the match is won.
  auto& totals = game::DataManager::instance().characters.at(0).abilitys;
  totals[Code(game::Item_Ability_Type::공격력)] = 1'000'000'000;
  totals[Code(game::Item_Ability_Type::체력)] = 1'000'000'000;
  game.Tap("arena/popup/auto");
  game.Tap("arena/popup/matching");
  game.WaitUntil([&] { return game.Visible("arenaMatch/countDown/t_CountDown"); }, 30, "the countdown");
  game.Wait(1);
  stage.Shoot("countdown", 0);
  game.WaitUntil([&] { return game.Visible("arenaResult/leave"); }, 60, "the result");
  stage.Shoot("result", 1);

  game.WaitUntil([&] { return game.Visible("arenaAuto/cancel"); }, 20, "the next match's countdown");
  game.Wait(1.5);
  stage.Shoot("auto", 0);
  game.Tap("arenaAuto/cancel");
  game.Tap("arena/popup/rewards");
  stage.Shoot("rewards", 1);
}
