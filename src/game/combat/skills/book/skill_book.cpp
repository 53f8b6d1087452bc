/*
 * Builds the widgets of the skill book and wires its buttons to calls on the SkillManager. The
 * callbacks decide nothing about skills; they only pass on the grade or slot that was tapped. They
 * hold the manager by reference, so it must outlive them.
 */
#include "game/combat/skills/book/skill_book.h"

#include "game/combat/skills/skill_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"

namespace game {

SkillBook::SkillBook(SkillManager& manager)
    : shortcut(GameSystem::instance().topIcon, "skills", "combat/skills/SkillShortcut.qml"),
      openButton(shortcut, "open", [&manager] { manager.Open(); }),
      SkillPanel(Windows(), "skills", "combat/skills/SkillBook.qml", ui::kHidden),
      closeButton(SkillPanel, "close", [&manager] { manager.Close(); }),
      resetButton(SkillPanel, "reset", [&manager] { manager.Skill_Init_Open(); }),
      details(SkillPanel, manager),
      initPopup(Windows(), "skillReset", "combat/skills/SkillReset.qml"),
      initCancel(initPopup, "cancel", [&manager] { manager.Skill_Init_Close(); }),
      initConfirm(initPopup, "ok", [&manager] { manager.Skill_Initialize(); }) {
  SkillPanel.blocking = true;
  t_Price.text = std::to_string(kResetDiamonds);
  for (int grade = 0; grade < kGrades; ++grade) {
    skillList[grade].Hide();
    tabs.Add(&tap, &skillList[grade], [&manager, grade] { manager.AutoSelect(grade); });
  }
  // Slot codes start at 1, because a slot number of 0 means that the skill is on no slot.
  for (int code = 1; code <= SkillController::kSlots; ++code)
    shortcuts_Images.Add([&manager, code] { manager.RegisterShortcuts(code); });
}

}  // namespace game
