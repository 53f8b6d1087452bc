#pragma once

#include <array>

#include "game/combat/skills/skill_button.h"

namespace game {

// The shortcut bar of the field screen.
class SkillController : public ui::Panel {
 public:
  // The arena's bar has as many.
  static constexpr int kSlots = 5;
  // An empty slot holds null.
  using Shortcuts = std::array<Skill_Item*, kSlots>;

  explicit SkillController(ui::Widget& parent) : Panel(parent, "skillBar", "combat/skills/SkillBar.qml") {}

  void Refresh(const Shortcuts& shortcutsSkills, bool save);

  ui::List<SkillButton> skillButtons{*this, "slots", kSlots};
};

}  // namespace game
