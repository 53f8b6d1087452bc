/*
 * Takes the experience dungeon from its menu entry to the clear screen. The level and the quest
 * are set first, and the later steps wait on the game's state as well as on fixed times.
 */
#include "driver/modes.h"
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/progression/quests/quest_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"

GALLERY(modes_exp_dungeon) {
  game.EnterMainScene();
  driver::ReachLevel(34);
  driver::JumpToQuest(game, game::ExpDungeonManager::kOpeningQuest, game::QuestStatus::퀘스트진행중);
  game.Wait(4);
  game.Tap("hud/top/menu/open");
  game.Wait(1);
  stage.Shoot("menu");
  game.Tap("mainMenu/entries/expDungeon");
  game.Tap("expDungeon/floors/2");
  stage.Shoot("lobby", 2);
  game.Tap("expDungeon/detail/enter");
  game.WaitUntil([] { return game::DungeonManager::instance().run != nullptr; }, 10);
  game.Wait(3);
  // Kills until the experience text is at least four bytes long, so that the shot shows a gain of
  // some size.
  driver::KillUntil(
      game, [&] { return game.Text("hud/expRecord/t_AddExp").size() > 3; }, 20);
  stage.Shoot("fight", 2);
  game.WaitUntil([&] { return game.Visible("expDungeonClear"); }, 90);
  game.Wait(2);
  stage.Shoot("clear");
}
