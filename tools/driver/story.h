#pragma once

#include <string>

#include "driver/game.h"
#include "game/tables/enums.h"

// Short cuts through the story and the world, for tests and pictures. The game must be in the main scene.
namespace driver {

// Enters the main scene again, with that main quest as the current one.
void JumpToQuest(Game& game, int index, game::QuestStatus status = game::QuestStatus::퀘스트, int count = 0);
// Earns the experience for that level, and closes the farming field's tutorial if it passes its level.
void ReachLevel(int level);
void GoToMap(Game& game, int mapCode, game::MapChangeType arrival = game::MapChangeType::기본,
             int npcCode = 0);
void StandBeside(Game& game, int npcCode);
// Waits for a quest's talk, and turns its pages to the end.
void TalkThrough(Game& game);

}  // namespace driver
