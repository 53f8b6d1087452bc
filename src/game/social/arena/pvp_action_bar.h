#pragma once

#include "game/combat/skills/skill_controller.h"
#include "game/shell/widgets/soft_bar.h"
#include "game/social/arena/pvp_team.h"

namespace game {

// One skill of a fighter on the fight's screen: its picture, and the countdown of its duration or cool-down.
class PVPSkillSlot : public ui::Panel {
 public:
  using Panel::Panel;

  ui::Image icon{*this, "icon", ui::kHidden};
  ui::Image cooltime{*this, "cooltime", ui::kHidden};
  ui::Text t_Cooltime{cooltime, "t_Cooltime"};
  // While the skill's clip runs.
  ui::Panel inUse{*this, "inUse", ui::kHidden};
};

// The screen of a one-against-one fight: each side's name, combat power, health, mana and skills, and the
// time left. The fighters drive the bars and the skill slots themselves.
class PVPActionBar : public ui::Panel {
 public:
  // As many skills a side as the field's shortcut bar holds.
  static constexpr int kSlots = SkillController::kSlots;

  explicit PVPActionBar(ui::Widget& parent, std::string name = "pvpHud");

  ui::List<PVPSkillSlot>& SkillSlots(PVPTeam team) {
    return team == PVPTeam::RED ? redTeamSkillSlots : blueTeamSkillSlots;
  }
  SoftBar& HealthBar(PVPTeam team) { return team == PVPTeam::RED ? redTeamHealthBar : blueTeamHealthBar; }
  SoftBar& ManaBar(PVPTeam team) { return team == PVPTeam::RED ? redTeamManaBar : blueTeamManaBar; }

  ui::Panel red{*this, "red"};
  ui::Text t_RedNickname{red, "t_Nickname"};
  ui::Text t_CombatPower{red, "t_CombatPower"};
  SoftBar redTeamHealthBar{red, "health"};
  SoftBar redTeamManaBar{red, "mana"};
  ui::List<PVPSkillSlot> redTeamSkillSlots{red, "skills", kSlots};

  ui::Panel blue{*this, "blue"};
  ui::Text t_BlueNickname{blue, "t_Nickname"};
  ui::Text t_BlueCombatPower{blue, "t_CombatPower"};
  SoftBar blueTeamHealthBar{blue, "health"};
  SoftBar blueTeamManaBar{blue, "mana"};
  ui::List<PVPSkillSlot> blueTeamSkillSlots{blue, "skills", kSlots};

  ui::Text t_Time{*this, "t_Time"};
};

}  // namespace game
