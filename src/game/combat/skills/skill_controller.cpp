/*
 * Brings the bar in line with the given shortcuts, leaving unchanged slots alone, because `Set`
 * would break off their running countdowns.
 */
#include "game/combat/skills/skill_controller.h"

#include "game/combat/skills/skill_manager.h"

namespace game {

void SkillController::Refresh(const Shortcuts& shortcutsSkills, bool save) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (skillButtons[slot].skill != shortcutsSkills[slot]) skillButtons[slot].Set(shortcutsSkills[slot]);
  }
  if (save) SkillManager::instance().ShortcutsSave();
}

}  // namespace game
