#pragma once

#include "game/characters/widgets/repeat_button.h"
#include "game/combat/skills/skill_item.h"

namespace game {

class SkillManager;
using SkillLevelUpButton = RepeatButton;

// One value of a skill, now and at its next level.
struct SkillLevelUI : ui::Panel {
  using Panel::Panel;

  ui::Text t_CurrentLevel{*this, "value"};
  ui::Text t_NextLevel{*this, "next"};
};

// What the skill book says about the selected skill, with the buttons that act on it.
class SkillDetailPanel : public ui::Panel {
 public:
  SkillDetailPanel(ui::Widget& parent, SkillManager& manager);

  void Draw(const Skill_Item& entry);
  // Offers to put the skill on the shortcut bar or to take it off, if it is one that can be cast.
  void DrawShortcutButtons(const Skill* skill);

  void FadeIn(float seconds);
  void SlideIn();
  // Ends both at once.
  void Settle();

  SkillLevelUpButton skillLevelUpButton;
  ui::Panel skillLevelUpTutorial{skillLevelUpButton, "pointer", ui::kHidden};
  ui::Button registerButton, deleteButton, cancelButton;
  ui::Panel equipTutorial{registerButton, "pointer", ui::kHidden};

 private:
  void DrawValues(const Skill& skill);

  ui::Image icon{*this, "image"};
  ui::Text t_Name{*this, "t_Name"};
  ui::Text t_MaxLevel{*this, "t_MaxLevel"};
  ui::Text t_Descript{*this, "t_Descript"};
  ui::Text t_ConsomePoint{*this, "t_ConsomePoint"};
  // Covers the level-up button.
  ui::Panel maxLevelButton{*this, "maxLevel", ui::kHidden};
  ui::List<ui::Panel> type_GO{*this, "type_GO", kMemberCount<SkillProperty>};
  SkillLevelUI passive_UI{*this, "passive"};
  SkillLevelUI damage_UI{*this, "damage"};
  SkillLevelUI cooltime_UI{*this, "cooltime"};
  SkillLevelUI duration_UI{*this, "duration"};
  SkillLevelUI cosomeMana_UI{*this, "mana"};
};

}  // namespace game
