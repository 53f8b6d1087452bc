#pragma once

#include <string>

#include "game/tables/progress/quest.h"

// What the tracker, the boards and the dialogue all ask about a quest.
namespace game {

// Whether the character has the quest's level and class grade; and the text that says which it lacks.
bool WithinLimits(const Quest& quest);
std::string LimitWarning(const Quest& quest);

// The giver until the goal is reached, and then the taker. It may be `kNoNpc`.
int NpcCodeOf(const Quest& quest);
// On offer, or waiting for its reward.
bool WaitsForTalk(const Quest& quest);
// Goals that are met by going somewhere: killing, gathering and travelling.
bool IsFieldGoal(const Quest& quest);

// The class grade that it pays in place of all else; 0 for none.
int ClassGradeReward(const Quest& quest);
// Its goal and progress, as a board shows them.
std::string GoalText(const Quest& quest);

}  // namespace game
