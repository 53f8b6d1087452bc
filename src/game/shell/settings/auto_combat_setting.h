/*
 * Ties each control of the tab to a value held in memory. Moving a slider rewrites its percentage
 * label, and a tap on a strip puts the chosen level into its field. None of this reaches storage
 * until SettingSave runs, and OnFirstFrame loads the stored choices into the same controls and
 * fields.
 */
#pragma once

#include "game/shell/settings/level_taps.h"
#include "platform/engine/object.h"

namespace game {

// The automatic-combat tab. Its choices belong to the current character.
class AutoCombatSetting : public engine::Component {
 public:
  explicit AutoCombatSetting(ui::Widget& pages);

  void HealthSliderSetting() { t_HealthValue.text = PercentText(healthSlider); }
  void ManaSliderSetting() { t_ManaValue.text = PercentText(manaSlider); }
  void SkillAutoButton(int level) { skillAuto_level = level; }
  void CombatJoinButton(int level) { combatJoin_level = level; }
  void AutoLevelUpButton(int level) { autoLevelUp_level = level; }
  void AutoDecomButton(int level) { autoDecom_level = level; }
  void SettingSave();

  // Must stay declared ahead of the controls: members are built in declaration order, and the
  // controls below take the page as their parent.
  ui::Panel page;
  // A potion is used below this share of the maximum; 0 is never.
  ui::Slider healthSlider{page, "healthSlider", [this](float) { HealthSliderSetting(); }};
  ui::Slider manaSlider{page, "manaSlider", [this](float) { ManaSliderSetting(); }};
  // 0 is on.
  int skillAuto_level = 0;
  int combatJoin_level = 0;
  // 1 is on.
  int autoLevelUp_level = 0;
  int autoDecom_level = 0;

 private:
  void OnFirstFrame() override;

  ui::Text t_HealthValue{page, "t_HealthValue"};
  ui::Text t_ManaValue{page, "t_ManaValue"};
  LevelTaps skillAutoTaps{page, "skillAuto", 2, [this](int level) { SkillAutoButton(level); }};
  LevelTaps combatJoinTaps{page, "combatJoin", 2, [this](int level) { CombatJoinButton(level); }};
  LevelTaps autoLevelUpTaps{page, "autoLevelUp", 2, [this](int level) { AutoLevelUpButton(level); }};
  LevelTaps autoDecomTaps{page, "autoDecom", 2, [this](int level) { AutoDecomButton(level); }};
};

}  // namespace game
