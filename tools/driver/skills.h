#pragma once

#include <string>

namespace game {
struct Skill;
}

// Short roads to the current character's skills, for tests and pictures.
namespace driver {

game::Skill& SkillOf(int id);
// Gives the skill that level for nothing, and saves it. With a `slot`, from 1, it also goes on the bar.
game::Skill& GiveSkill(int id, int level = 1, int slot = 0);
// The path of its entry in the skill book, and of the tab that holds it.
std::string SkillEntry(int id);
std::string SkillTab(int id);

}  // namespace driver
