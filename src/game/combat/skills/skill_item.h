#pragma once

#include "game/combat/skills/skill.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

// One skill of the character, and its entry in the skill book. It lasts as long as the scene.
class Skill_Item : public ui::Button {
 public:
  Skill_Item(ui::Widget& parent, std::string name, Skill& skill);

  // Selects it; with `anim` the details slide in.
  void Button(bool anim);
  void Refresh();
  void LevelSave() const;
  // From 1; 0 takes it off the shortcut bar.
  void SetSlot(int slotNumber);
  void PlayLevelUp();

  Skill& skill_Info;
  ui::Image icon{*this, "image"};
  ui::Text t_Level{*this, "t_Level"};
  ui::Text t_Name{*this, "t_Name"};
  // By `SkillProperty`.
  ui::List<ui::Panel> type_GO{*this, "type_GO", kMemberCount<SkillProperty>};
  ui::Panel shortcutMark{*this, "shortcutMark", ui::kHidden};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  ui::Image levelUpEffect{*this, "levelUpEffect", ui::kHidden};
  ui::Panel alert{*this, "alert", ui::kHidden};
};

// Shows the one of the three markers that stands for `property`.
void MarkProperty(ui::List<ui::Panel>& markers, SkillProperty property);

}  // namespace game
