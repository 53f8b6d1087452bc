/*
 * Sets a skill's level and its place on the bar by way of its entry in the skill manager, and
 * builds the paths to tap it.
 */
#include "driver/skills.h"

#include "game/combat/skills/skill_manager.h"

namespace driver {
namespace {

game::Skill_Item& Entry(int id) { return *game::SkillManager::instance().all_SkillList.at(id); }

}  // namespace

game::Skill& SkillOf(int id) { return Entry(id).skill_Info; }

game::Skill& GiveSkill(int id, int level, int slot) {
  game::Skill_Item& entry = Entry(id);
  entry.skill_Info.level = level;
  entry.Refresh();
  entry.LevelSave();
  if (slot > 0) {
    game::SkillManager& skills = game::SkillManager::instance();
    // Slot 3 is index 2. The old skill is cleared before the new one is set, so a skill given the
    // slot it already holds keeps it.
    if (game::Skill_Item* old = std::exchange(skills.shortcutsSkills.at(slot - 1), &entry)) old->SetSlot(0);
    entry.SetSlot(slot);
    skills.skillController.Refresh(skills.shortcutsSkills, true);
  }
  game::SkillManager::instance().alertRefresh();
  return entry.skill_Info;
}

std::string SkillEntry(int id) { return Entry(id).Path(); }

std::string SkillTab(int id) { return "skills/tabs/" + std::to_string(SkillOf(id).grade); }

}  // namespace driver
